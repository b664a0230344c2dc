// What a view's two scroll bars stand for, without the bars: how much there is to scroll (the
// picture with a small margin, or a page of its own), how much of it the window shows, where the
// window stands, and how far a line step, a page step or a released thumb moves it, never past
// either end. The view asks it, moves its picture by what it answers and copies its state onto
// the real scroll bars. All lengths are whole logical units (0.1 mm) along the bar.
#pragma once

namespace marelune {

class ScrollModel {
public:
    enum class Axis { Horizontal, Vertical };
    // What a press on a bar's arrows or trough, or an arrow or page key, asks for.
    enum class Step { LineBack, LineForward, PageBack, PageForward };

    // One bar: the content runs from 0 to `content`, the window shows `page` of it from
    // `position` on. A bar with no content is hidden.
    struct Bar {
        int content = 0;
        int page = 0;
        int position = 0;

        bool shown() const { return content > 0; }
        // The furthest position, where the window shows the content's end.
        int last() const;
        // A line step moves 5 % of the content, a page step 33 %.
        int lineStep() const { return content * 5 / 100; }
        int pageStep() const { return content * 33 / 100; }
    };

    // Where a picture lies along one bar: logical units from the window's leading edge (its left
    // edge across, its top edge downwards).
    struct Span {
        double from = 0;
        double to = 0;
    };

    const Bar& bar(Axis axis) const { return axis == Axis::Horizontal ? horizontal_ : vertical_; }

    // Sets one bar; content 0 hides it. The position is kept between 0 and the last position.
    void set(Axis axis, int content, int page, int position);
    // The bar of a picture drawn over `drawn` in a window `window` long: shown when the picture
    // sticks out of the window, however small it is, its content spanning `reach` (the picture
    // and its margin) and the window itself, the window's place in it the position.
    void followPicture(Axis axis, Span drawn, Span reach, int window);
    // The bar of a page of its own `pageLength` long under a window `window` long: shown while
    // the window is shorter than the page, whose place under the window stays.
    void followPage(Axis axis, int pageLength, int window);
    // Both bars back to the content's start.
    void home();

    // Carries out `step` and returns how far the window moved (negative: back).
    int scroll(Axis axis, Step step);
    // The thumb was let go at `position` (a position the bar itself kept in range): returns how
    // far the window moved.
    int scrollTo(Axis axis, int position);

private:
    Bar& barToChange(Axis axis) { return axis == Axis::Horizontal ? horizontal_ : vertical_; }

    Bar horizontal_;
    Bar vertical_;
};

}  // namespace marelune
