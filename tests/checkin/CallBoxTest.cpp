/*
 * Checks that the check-in box keeps its character rule however text arrives. The six ways are
 * typing, Ctrl+V, Shift+Insert, QLineEdit::insert, a drag and drop and an input-method commit.
 * Panel owns a shown CheckinPanel whose box has the focus, and put() sends text into it by the
 * chosen way. The data function crosses every sample with every way, so one rule table yields one
 * row per pair. A separate test checks that text set by a command is left as it is while later
 * typing is still filtered.
 */
#include "CallBoxTest.h"

#include "checkin/CheckinPanel.h"
#include "widgets/WideCaretLineEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>

namespace {

// One value for each route text can take into the box, used as a data column.
enum class Way { Keys, CtrlV, ShiftInsert, Insert, Drop, InputMethod };

// A check-in panel of its own, shown and with the focus in its box.
class Panel
{
public:
    // The window must be active before key clicks and clipboard shortcuts reach the box, so the
    // constructor waits for activation before giving the box the focus.
    Panel()
    {
        panel.show();
        panel.activateWindow();
        (void)QTest::qWaitForWindowActive(&panel);
        box()->setFocus();
    }

    WideCaretLineEdit *box() const { return panel.callBox(); }

    void put(Way way, const QString &text)
    {
        switch (way) {
        case Way::Keys:
            type(text);
            break;
        case Way::CtrlV:
            // Both paste ways go through the system clipboard, so a row's text replaces whatever
            // the clipboard held.
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(box(), Qt::Key_V, Qt::ControlModifier);
            break;
        case Way::ShiftInsert:
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(box(), Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Way::Insert:
            box()->insert(text);
            break;
        case Way::Drop: {
            // A drop reaches the widget that accepted the drag's entry.
            QMimeData data;
            data.setText(text);
            // The point sits just inside the right edge, so the drop lands after any text already
            // in the box, as the "after what the box holds" row needs.
            const QPoint end(box()->width() - 2, box()->height() / 2);
            QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box(), &enter);
            QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box(), &drop);
            break;
        }
        case Way::InputMethod: {
            // A commit with no preedit text delivers the whole string at once, the way an input
            // method finishes a composition.
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QCoreApplication::sendEvent(box(), &commit);
            break;
        }
        }
    }

private:
    // Plain characters as key clicks; a character past Latin-1 as the key event a
    // keyboard layout that has it sends.
    void type(const QString &text)
    {
        // Characters below 0x80 go through keyClicks. Any other character, such as É (0xC9), is
        // sent with Key_unknown and the character as its text, so only the text can decide whether
        // it is kept.
        for (QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClicks(box(), QString(c));
            else
                QTest::sendKeyEvent(QTest::Click, box(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    CheckinPanel panel;
};

} // namespace

// Needed so QTest::addColumn<Way> and QFETCH can carry the enum in a data row.
Q_DECLARE_METATYPE(Way)

void CallBoxTest::everyWayInKeepsTheRule_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    const QList<std::pair<const char *, Way>> ways = {
        {"keys", Way::Keys},     {"Ctrl+V", Way::CtrlV}, {"Shift+Insert", Way::ShiftInsert},
        {"insert", Way::Insert}, {"drop", Way::Drop},    {"input method", Way::InputMethod},
    };
    struct Sample
    {
        const char *name;
        QString before;
        QString text;
        QString shown;
    };
    // Each sample gives the box's text before the put, the text put in and what must be shown. For
    // example, "W1AAD; rm -rf /" loses the semicolon and both hyphens but keeps its spaces and
    // slash, which gives "W1AAD rm rf /".
    const QList<Sample> samples = {
        {"shell command", {}, QStringLiteral("W1AAD; rm -rf /"), QStringLiteral("W1AAD rm rf /")},
        // Spaces and slashes carry the flags typed after a call.
        {"spaces", {}, QStringLiteral(" K5 ABC "), QStringLiteral(" K5 ABC ")},
        {"flags", {}, QStringLiteral("K5ABC /M /R W1XYZ"), QStringLiteral("K5ABC /M /R W1XYZ")},
        {"accented letter", {}, QStringLiteral("W\u00c91AAE"), QStringLiteral("W1AAE")},
        {"Greek letters", {}, QStringLiteral("W1\u03a9\u03a9\u03a9"), QStringLiteral("W1")},
        {"Arabic-Indic digit", {}, QStringLiteral("W\u0661AB"), QStringLiteral("WAB")},
        {"full-width letters", {}, QStringLiteral("\uff37\uff11AB"), QStringLiteral("AB")},
        {"slash", {}, QStringLiteral("k5a/b"), QStringLiteral("k5a/b")},
        {"lower case stays as typed", {}, QStringLiteral("k5abc"), QStringLiteral("k5abc")},
        {"after what the box holds", QStringLiteral("K5"), QStringLiteral("\u00e9ABC"), QStringLiteral("K5ABC")},
    };
    // Ten samples times six ways gives sixty rows, named like "slash by drop".
    for (const Sample &s : samples) {
        for (const auto &[wayName, way] : ways)
            QTest::addRow("%s by %s", s.name, wayName) << way << s.before << s.text << s.shown;
    }
}

void CallBoxTest::everyWayInKeepsTheRule()
{
    QFETCH(Way, way);
    QFETCH(QString, before);
    QFETCH(QString, text);
    QFETCH(QString, shown);

    Panel panel;
    // The earlier text is typed, not set, so it has passed the same filter before the way under
    // test adds to it.
    QTest::keyClicks(panel.box(), before);
    panel.put(way, text);
    QCOMPARE(panel.box()->text(), shown);
    // The caret must end after the kept text. A filtered insert that left the caret short of the
    // end would fail here even with the right text.
    QCOMPARE(panel.box()->cursorPosition(), shown.size());
}

void CallBoxTest::commandTextIsKept()
{
    // A command (the net control's own call, a new member's) puts its text as it is: the
    // call rule, not the box, judges it.
    Panel panel;
    // setText bypasses the filter, so the accented letter stays in the box.
    panel.box()->setText(QStringLiteral("W\u00c91AAE"));
    QCOMPARE(panel.box()->text(), QStringLiteral("W\u00c91AAE"));
    // Typing after unfiltered text is still filtered: "x" is kept and ";" is dropped.
    QTest::keyClicks(panel.box(), QStringLiteral("x;"));
    QCOMPARE(panel.box()->text(), QStringLiteral("W\u00c91AAEx"));
}
