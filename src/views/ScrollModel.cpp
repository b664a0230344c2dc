// The scroll bars' arithmetic: content, page, position and steps along each bar.
#include "views/ScrollModel.h"

#include <algorithm>

namespace marelune {

// Content 3000 and page 1000 give 2000. A page as long as the content, or longer, gives 0.
int ScrollModel::Bar::last() const
{
    return std::max(0, content - page);
}

void ScrollModel::set(Axis axis, int content, int page, int position)
{
    Bar& b = barToChange(axis);
    b.content = content;
    b.page = page;
    // The position is clamped to the range 0 to last(), so a bar with no content always stands at
    // 0.
    b.position = std::clamp(position, 0, b.last());
}

void ScrollModel::followPicture(Axis axis, Span drawn, Span reach, int window)
{
    // The bar is needed only when the picture goes past either edge of the window. The content
    // then covers both the reach and the window. For example, reach -200 to 1500 and window 1000
    // give content 1700 and position 200.
    if (drawn.from < 0 || drawn.to > window) {
        const double start = std::min(reach.from, 0.0);
        const double end = std::max(reach.to, double(window));
        set(axis, int(end - start), window, int(-start));
    } else {
        set(axis, 0, 0, 0);
    }
}

// The old position is kept, and set() pulls it back when the new page makes last() smaller.
void ScrollModel::followPage(Axis axis, int pageLength, int window)
{
    set(axis, window < pageLength ? pageLength : 0, window, bar(axis).position);
}

// Only the positions change; content and page stay.
void ScrollModel::home()
{
    horizontal_.position = 0;
    vertical_.position = 0;
}

int ScrollModel::scroll(Axis axis, Step step)
{
    Bar& b = barToChange(axis);
    const bool forward = step == Step::LineForward || step == Step::PageForward;
    const int length = step == Step::LineBack || step == Step::LineForward ? b.lineStep() : b.pageStep();
    // A step stops at either end, and the move actually made is what is returned. With content
    // 2000, page 1000 and position 950, a forward line step of 100 moves only 50.
    const int d = forward ? std::min(length, b.content - b.page - b.position) : std::max(-length, -b.position);
    b.position += d;
    return d;
}

int ScrollModel::scrollTo(Axis axis, int position)
{
    Bar& b = barToChange(axis);
    // The position is taken as it is, without a clamp.
    const int d = position - b.position;
    b.position = position;
    return d;
}

}  // namespace marelune
