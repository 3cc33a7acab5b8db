/*
 * Shows the HTML help file in a modeless window, one for each owner. HelpViewer::ShowContents
 * looks for the owner's window, makes it if there is none, has it load the file and then brings it
 * up. Inside the window, frmHelp::ShowContents places it once, tests the file and hands it to the
 * text pane, or shows a notice instead. Pages pass through HelpText::loadResource, which scales
 * their point sizes, so a change of zoom has to reload the page to take effect.
 */
#include "ui/HelpViewer.h"

#include "ui/AppIcon.h"
#include "ui/Controls.h"
#include "ui/Zoom.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The help's text, its headings' sizes in points (the page's own style)
// grown by the zoom as the page is read.
class HelpText : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

protected:
    // Rewrites HTML pages alone; images and other resources pass through unchanged, as does
    // everything at zoom 1.0. At zoom 1.5 a "font-size: 12pt" becomes 18pt. Sizes in other units
    // are not matched.
    QVariant loadResource(int type, const QUrl &name) override
    {
        QVariant resource = QTextBrowser::loadResource(type, name);
        const double zoom = Twips::Zoom();
        if (type != QTextDocument::HtmlResource || zoom == 1.0 || !resource.isValid())
            return resource;
        QString html = resource.typeId() == QMetaType::QByteArray ? QString::fromUtf8(resource.toByteArray())
                                                                  : resource.toString();
        static const QRegularExpression size(QStringLiteral("font-size:\\s*([0-9.]+)pt"));
        QString zoomed;
        qsizetype from = 0;
        // The text between two matches is copied as it stands, and from marks the end of the last
        // match. What follows the final match is added after the loop.
        for (auto it = size.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            zoomed += html.mid(from, m.capturedStart() - from);
            zoomed += QStringLiteral("font-size: %1pt").arg(m.captured(1).toDouble() * zoom);
            from = m.capturedEnd();
        }
        zoomed += html.mid(from);
        return zoomed;
    }
};

} // namespace

frmHelp::frmHelp(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                         | Qt::WindowCloseButtonHint)
    , m_owner(owner)
{
    // HelpViewer::Window finds the window by this name. With another name each request would open
    // a new one.
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("Tarno Help"));
    setWindowIcon(TarnoIcon());
    setModal(false);
    // Closing help never ends the program, whatever else is on the screen.
    setAttribute(Qt::WA_QuitOnClose, false);
    setSizeGripEnabled(true);
    resize(Twips::Px(600), Twips::Px(540));
    setMinimumSize(Twips::Px(320), Twips::Px(240));

    txtHelp = new HelpText(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    txtHelp->setOpenExternalLinks(true);
    // Applies to text for which the page gives no size of its own.
    txtHelp->document()->setDefaultFont(Fonts::Sans(10));
    txtHelp->setAccessibleName(tr("Help text"));

    cmdContents = new QPushButton(tr("&Contents"), this);
    cmdContents->setObjectName(QStringLiteral("cmdContents"));
    cmdBack = new QPushButton(tr("&Back"), this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdForward = new QPushButton(tr("&Forward"), this);
    cmdForward->setObjectName(QStringLiteral("cmdForward"));
    cmdClose = new QPushButton(tr("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // Push buttons in a dialog are auto-default, so without this Enter could press one of them
    // while the reader is in the text.
    for (QPushButton *b : {cmdContents, cmdBack, cmdForward, cmdClose})
        b->setAutoDefault(false);
    cmdBack->setEnabled(false);
    cmdForward->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdContents);
    buttons->addWidget(cmdBack);
    buttons->addWidget(cmdForward);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Twips::Px(6), Twips::Px(6), Twips::Px(6), Twips::Px(6));
    layout->addLayout(buttons);
    layout->addWidget(txtHelp, 1);
    // A change of zoom: the text again at its new size, the window grown with it.
    connect(Zoom::Notifier::Instance(), &Zoom::Notifier::changed, this, [this, layout, scale = Twips::Scale()]() mutable {
        // The lambda keeps the last scale between calls. From 1.0 to 1.5 the ratio is 1.5, and a
        // window 600 wide becomes 900.
        const double ratio = Twips::Scale() / scale;
        scale = Twips::Scale();
        layout->setContentsMargins(Twips::Px(6), Twips::Px(6), Twips::Px(6), Twips::Px(6));
        // Lowered or raised before the resize below, as the old minimum would keep the window from
        // shrinking when the zoom falls.
        setMinimumSize(Twips::Px(320), Twips::Px(240));
        txtHelp->document()->setDefaultFont(Fonts::Sans(10));
        // The reader's place is kept as a share of the scroll range: at 200 of 800, a page that
        // now scrolls to 1200 goes to 300. The qMax avoids a division by zero for a page too short
        // to scroll.
        const int at = txtHelp->verticalScrollBar()->value();
        const int range = qMax(1, txtHelp->verticalScrollBar()->maximum());
        txtHelp->reload();
        txtHelp->verticalScrollBar()->setValue(at * txtHelp->verticalScrollBar()->maximum() / range);
        resize((QSizeF(size()) * ratio).toSize());
    });

    connect(cmdContents, &QPushButton::clicked, this, [this] { ShowContents(m_helpFile); });
    connect(cmdBack, &QPushButton::clicked, txtHelp, &QTextBrowser::backward);
    connect(cmdForward, &QPushButton::clicked, txtHelp, &QTextBrowser::forward);
    // Closing just hides the window, as it is not set to delete itself. The next request finds it
    // again with its place on the screen and its history.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    connect(txtHelp, &QTextBrowser::backwardAvailable, cmdBack, &QPushButton::setEnabled);
    connect(txtHelp, &QTextBrowser::forwardAvailable, cmdForward, &QPushButton::setEnabled);
}

void frmHelp::ShowContents(const QString &helpFile)
{
    // Comes before the file is tested, so that the notice about a missing file is placed in the
    // same way.
    PlaceBesideOwner();
    m_helpFile = helpFile;
    const QFileInfo info(helpFile);
    QFile probe(helpFile);
    // isFile rules out a folder of that name, and opening the file shows that it can really be
    // read.
    m_fileFound = !helpFile.isEmpty() && info.isFile() && probe.open(QIODevice::ReadOnly);
    probe.close();
    if (!m_fileFound) {
        ShowMissingFile();
        return;
    }
    // The contents are the top of the file. Going there first keeps the way
    // back to the page the reader was on; reading the file again shows it as
    // it is now on disk.
    txtHelp->setSource(QUrl::fromLocalFile(info.absoluteFilePath()), QTextDocument::HtmlResource);
    txtHelp->reload();
    // A new cursor stands at the start of the document with nothing selected, which drops a
    // selection left from before.
    QTextCursor top(txtHelp->document());
    txtHelp->setTextCursor(top);
    txtHelp->horizontalScrollBar()->setValue(0);
    txtHelp->verticalScrollBar()->setValue(0);
}

// The history is cleared because the notice is not a page that Back or Forward could return to.
// The path is escaped, so a folder name with & or < in it shows as written.
void frmHelp::ShowMissingFile()
{
    txtHelp->clearHistory();
    const QString path = m_helpFile.isEmpty() ? tr("(no help file named)")
                                              : QFileInfo(m_helpFile).absoluteFilePath();
    txtHelp->setHtml(tr("<h2>Tarno Help</h2>"
                        "<p>The help file could not be found:</p>"
                        "<p><b>%1</b></p>"
                        "<p>The game goes on without it. Installing Tarno again puts the help "
                        "file back beside the program.</p>")
                         .arg(path.toHtmlEscaped()));
    cmdBack->setEnabled(false);
    cmdForward->setEnabled(false);
}

// The first time, beside the owner when the screen has room, else over it.
void frmHelp::PlaceBesideOwner()
{
    // Marked as placed even without an owner. Later requests leave the window where the reader has
    // put it.
    if (m_placed)
        return;
    m_placed = true;
    if (!m_owner)
        return;
    const QRect ownerFrame = m_owner->frameGeometry();
    QScreen *screen = m_owner->screen() ? m_owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    // An owner frame from x 0, 800 wide, has right() 799, so the help window starts at 807.
    QRect wanted(QPoint(ownerFrame.right() + 8, ownerFrame.top()), size());
    if (!area.isValid() || area.contains(wanted)) {
        move(wanted.topLeft());
        return;
    }
    wanted.moveCenter(ownerFrame.center());
    if (area.isValid()) {
        // The window is kept inside the screen's free area. The inner qMax keeps the upper bound
        // from falling below the lower: with an area from 0 to 1023 and a window 1200 wide, 1023 -
        // 1200 is -177, so the left edge goes to 0.
        wanted.moveLeft(qBound(area.left(), wanted.left(), qMax(area.left(), area.right() - wanted.width())));
        wanted.moveTop(qBound(area.top(), wanted.top(), qMax(area.top(), area.bottom() - wanted.height())));
    }
    move(wanted.topLeft());
}

namespace HelpViewer {

namespace {
// A help window without an owner has no parent to keep it.
QPointer<frmHelp> g_unowned;
} // namespace

// An owned window is found among the owner's direct children, so no list is kept. The QPointer for
// the unowned one turns null if that window is deleted.
frmHelp *Window(QWidget *owner)
{
    if (!owner)
        return g_unowned.data();
    return owner->findChild<frmHelp *>(QStringLiteral("frmHelp"), Qt::FindDirectChildrenOnly);
}

void ShowContents(QWidget *owner, const QString &helpFile)
{
    frmHelp *window = Window(owner);
    if (!window) {
        window = new frmHelp(owner);
        if (!owner)
            g_unowned = window;
    }
    // Must be read before show() below makes it true. A minimized window counts as visible too.
    const bool wasShowing = window->isVisible();
    window->ShowContents(helpFile);
    // show() alone would leave a minimized window minimized.
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    // A window already open may lie behind the game: bring it to the front.
    if (wasShowing) {
        window->raise();
        window->activateWindow();
    }
}

} // namespace HelpViewer
