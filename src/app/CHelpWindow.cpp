// Qt's help engine reads the compiled pages, their contents tree and builds the search index
// the first time the window opens.
#include "app/CHelpWindow.h"

#include "app/HelpBrowser.h"

#include <QHBoxLayout>
#include <QHelpContentItem>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace marelune {

namespace {

const QString kNamespace = QStringLiteral("org.marelune.help");

}  // namespace

CHelpWindow::CHelpWindow(const QString& helpFile, const QString& collection, QWidget* parent)
    : QWidget(parent, Qt::Window), engine_(new QHelpEngine(collection, this))
{
    setWindowTitle(tr("Marelune Help"));
    resize(1000, 700);
    engine_->setReadOnly(false);  // the engine writes its register and search index in the collection
    if (!engine_->setupData())
        return;
    // The register may name a help file of an older install: take the one given.
    if (engine_->documentationFileName(kNamespace) != helpFile) {
        engine_->unregisterDocumentation(kNamespace);
        if (!engine_->registerDocumentation(helpFile))
            return;
    }
    valid_ = true;

    auto* tabs = new QTabWidget;
    tabs->addTab(engine_->contentWidget(), tr("Contents"));
    auto* search = new QWidget;
    auto* searchLayout = new QVBoxLayout(search);
    QHelpSearchEngine* searchEngine = engine_->searchEngine();
    searchLayout->addWidget(searchEngine->queryWidget());
    searchLayout->addWidget(searchEngine->resultWidget());
    tabs->addTab(search, tr("Search"));

    browser_ = new HelpBrowser(*engine_);
    auto* splitter = new QSplitter;
    splitter->addWidget(tabs);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 3);
    (new QHBoxLayout(this))->addWidget(splitter);

    const auto show = [this](const QUrl& url) { browser_->setSource(url); };
    // A single click on a contents entry opens its page, as the keyboard's Enter does.
    QHelpContentWidget* contents = engine_->contentWidget();
    connect(contents, &QHelpContentWidget::linkActivated, browser_, show);
    connect(contents, &QHelpContentWidget::clicked, browser_, [this, show](const QModelIndex& index) {
        if (const QHelpContentItem* item = engine_->contentModel()->contentItemAt(index))
            show(item->url());
    });
    connect(searchEngine->resultWidget(), &QHelpSearchResultWidget::requestShowLink, browser_, show);
    connect(searchEngine->queryWidget(), &QHelpSearchQueryWidget::search, searchEngine,
            [searchEngine] { searchEngine->search(searchEngine->queryWidget()->searchInput()); });
    searchEngine->reindexDocumentation();
}

CHelpWindow::~CHelpWindow() = default;

QUrl CHelpWindow::urlOf(const QString& topic)
{
    QString path = topic;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QUrl(QStringLiteral("qthelp://%1/doc/%2").arg(kNamespace, path));
}

void CHelpWindow::showTopic(const QString& topic)
{
    if (!valid_)
        return;
    browser_->setSource(urlOf(topic));
    show();
    raise();
    activateWindow();
}

QUrl CHelpWindow::currentPage() const
{
    return browser_ ? browser_->source() : QUrl();
}

}  // namespace marelune
