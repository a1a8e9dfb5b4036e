/*
 * Shows the preamble in a read-only text edit with a notice label above it, and lets the operator
 * restyle the selection through font and colour dialogs. load numbers each request and reads the
 * file into a fresh document on a one-thread pool. The document is then moved to the panel's
 * thread and posted back. showRead installs it only if its request is still the latest, then sets
 * the notice and emits loaded. The event filter re-places the notice whenever the text edit moves
 * or resizes, and the futures in reads_ let the destructor wait for reads in flight.
 */
#include "PreamblePanel.h"

#include "FontSizeRules.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPromise>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

namespace {

const QString Preamble = QStringLiteral("Preamble");

// A key counts as set when its stored value is non-empty; what it holds is not read.
bool stored(const SettingsStore &settings, const char *key)
{
    return !settings.readSetting(Preamble, QLatin1String(key)).isEmpty();
}

} // namespace

// A document read off the window's thread and handed over to it.
struct PreamblePanel::Read
{
    // The value of requests_ when this read started; showRead compares it to drop reads that a
    // later load has replaced.
    quint64 request;
    std::unique_ptr<QTextDocument> document;
    PreambleFile::Reading reading;
};

PreamblePanel::PreamblePanel(QWidget *parent)
    : QGroupBox(parent)
{
    setObjectName(QStringLiteral("fraInfo"));
    text_ = new QTextEdit(this);
    text_->setObjectName(QStringLiteral("rtfInfo"));
    text_->setAccessibleName(QStringLiteral("Net preamble"));
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setFocusPolicy(Qt::StrongFocus);
    text_->document()->setDefaultFont(defaultFont());
    text_->installEventFilter(this);

    notice_ = new QLabel(this);
    notice_->setObjectName(QStringLiteral("preambleNotice"));
    notice_->setTextFormat(Qt::PlainText);
    notice_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    notice_->hide();
}

PreamblePanel::~PreamblePanel()
{
    // Each read captures this and posts to it, so the panel must stay alive until every worker has
    // finished.
    for (QFuture<void> &read : reads_)
        read.waitForFinished();
}

QThreadPool &PreamblePanel::readingThread()
{
    // Created once and parented to the application object. With a single thread, reads run one at
    // a time.
    static QThreadPool *const pool = [] {
        auto *threads = new QThreadPool(QCoreApplication::instance());
        threads->setMaxThreadCount(1);
        return threads;
    }();
    return *pool;
}

QFont PreamblePanel::defaultFont()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(11.25);
    font.setBold(true);
    return font;
}

void PreamblePanel::load(const QString &path)
{
    loading_ = true;
    // Finished reads are pruned, so the list holds only reads that may still be running.
    reads_.removeIf([](const QFuture<void> &read) { return read.isFinished(); });
    auto over = std::make_shared<QPromise<void>>();
    reads_.append(over->future());
    // Each load takes the next request number. The panel's thread is captured because the worker
    // must hand the document over to it.
    readingThread().start([this, over, path, request = ++requests_, home = thread()] {
        over->start();
        std::shared_ptr<Read> read = readDocument(path, request, home);
        // The panel is there to post to: its destructor waits for this read to be over.
        QMetaObject::invokeMethod(this, [this, read = std::move(read)] { showRead(*read); }, Qt::QueuedConnection);
        // Finishing after the post means that, once the destructor's wait returns, no worker still
        // touches the panel.
        over->finish();
    });
}

// On a worker thread: the document is built there and then given to `home`, the window's
// thread, where it is shown or, when no longer wanted, deleted.
std::shared_ptr<PreamblePanel::Read> PreamblePanel::readDocument(const QString &path, quint64 request, QThread *home)
{
    auto read = std::make_shared<Read>(Read{request, std::make_unique<QTextDocument>(), {}});
    read->document->setDefaultFont(defaultFont());
    read->reading = PreambleFile::read(path, *read->document);
    // A QObject can only be given a parent on its own thread, so without this move showRead could
    // not adopt the document.
    read->document->moveToThread(home);
    return read;
}

void PreamblePanel::showRead(Read &read)
{
    // A later load has started: the document is dropped and deleted with the shared Read once the
    // posted call is gone.
    if (read.request != requests_)
        return;
    // The text edit deletes the document it was made with; those shown since are the panel's.
    QTextDocument *before = text_->document();
    const bool beforeIsOurs = before->parent() == this;
    read.document->setParent(this);
    text_->setDocument(read.document.release());
    // The old document is deleted only after setDocument, so the text edit never points at a freed
    // one. The first document, parented to the text edit, is left for the text edit to delete.
    if (beforeIsOurs)
        delete before;
    // Shows the new document from its top, as load promises.
    text_->moveCursor(QTextCursor::Start);
    showNotice(read.reading);
    loading_ = false;
    emit loaded(read.reading.outcome);
}

void PreamblePanel::showNotice(const PreambleFile::Reading &reading)
{
    noticeText_ = reading.notice;
    notice_->setAccessibleName(reading.notice);
    notice_->setToolTip(reading.notice.isEmpty() ? QString() : reading.notice + QLatin1Char('\n') + reading.detail);
    notice_->setVisible(!reading.notice.isEmpty());
    placeNotice();
}

bool PreamblePanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == text_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeNotice();
    return QGroupBox::eventFilter(watched, event);
}

// The line sits in the frame's room above the text, as wide as the text, in a print that
// fits that room and, down to a readable size, the text's width; what still does not fit
// ends in an ellipsis, and the whole line is its tip.
void PreamblePanel::placeNotice()
{
    constexpr int SmallestPixels = 9;
    // The room is the gap between the frame's top and the text edit; a text edit above the frame's
    // top gives zero.
    const int room = std::max(text_->y(), 0);
    QFont font = this->font();
    font.setBold(false);
    // The print starts at half the room and never goes below 9 pixels: 30 pixels of room gives 15.
    const int pixels = std::max(room / 2, SmallestPixels);
    font.setPixelSize(pixels);
    const int wide = QFontMetrics(font).horizontalAdvance(noticeText_);
    // Shrinks in proportion to the width: 15 pixels measuring 600 in a 400-wide edit gives
    // 15*400/600 = 10. Below 9 it stays at 9, and the ellipsis takes over.
    if (wide > text_->width())
        font.setPixelSize(std::max(pixels * text_->width() / wide, SmallestPixels));
    notice_->setFont(font);
    notice_->setGeometry(text_->x(), 0, text_->width(), room);
    // Measured with the font just set on the label, so the ellipsis matches what is drawn.
    notice_->setText(notice_->fontMetrics().elidedText(noticeText_, Qt::ElideRight, text_->width()));
}

QFont PreamblePanel::offeredFont(const SettingsStore &settings, QSize screen) const
{
    const QTextCharFormat selected = text_->currentCharFormat();
    const QFont selectedFont = selected.font();
    // Each attribute opens on the selection's value only if its Preamble key is stored, and on a
    // fixed default otherwise.
    QFont font(stored(settings, "FontName") ? selectedFont.family() : QStringLiteral("Times New Roman"));
    font.setBold(stored(settings, "Bold") ? selectedFont.bold() : true);
    font.setItalic(stored(settings, "FontItalic") ? selectedFont.italic() : false);
    // With no stored size: 8 points on a 1024 by 768 screen and 10 on any other.
    const double points = stored(settings, "FontSize") ? selectedFont.pointSizeF() : screen == QSize(1024, 768) ? 8 : 10;
    // A size that FontSizeRules rejects falls back to 10.
    font.setPointSizeF(FontSizeRules::bounded(points).value_or(10));
    return font;
}

bool PreamblePanel::chooseSelectionFont(Dialogs &dialogs, const SettingsStore &settings, QSize screen)
{
    const std::optional<QFont> chosen = dialogs.chooseFont(window(), offeredFont(settings, screen));
    if (!chosen)
        return false;
    QTextCharFormat format;
    format.setFontFamilies({chosen->family()});
    format.setFontWeight(chosen->bold() ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chosen->italic());
    // Points are cut down to whole ones, so 10.5 becomes 10. A size the rules reject leaves the
    // selection's size unchanged.
    if (const auto points = FontSizeRules::bounded(std::floor(chosen->pointSizeF())))
        format.setFontPointSize(*points);
    // Merging changes only the properties set here and keeps the rest of each selected character's
    // format.
    text_->mergeCurrentCharFormat(format);
    return true;
}

bool PreamblePanel::chooseSelectionColour(Dialogs &dialogs)
{
    // The dialog opens on black, whatever colour the selection has.
    const std::optional<QColor> chosen = dialogs.chooseColour(window(), Qt::black);
    if (!chosen)
        return false;
    QTextCharFormat format;
    format.setForeground(*chosen);
    text_->mergeCurrentCharFormat(format);
    return true;
}
