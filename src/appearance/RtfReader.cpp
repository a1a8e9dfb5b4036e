#include "RtfReader.h"

#include "roster/Windows1252.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// Real documents nest a few dozen groups at most; deeper groups are read past and left out,
// so the saved states never grow past this.
constexpr std::size_t MaxDepth = 256;
// Control words have at most 32 letters; a longer one is read to its end and ignored.
constexpr std::size_t MaxWordLength = 32;
constexpr int MaxFontNameLength = 256;
// Font sizes in half-points that a document may set (1 to 1638 points); others are ignored.
constexpr int MinHalfPoints = 2;
constexpr int MaxHalfPoints = 3276;
constexpr char16_t ZeroWidthSpace = 0x200B;

enum class Destination { Text, FontTable, ColourTable, Skip };

struct CharStyle
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int font = -1;       // number in the font table; -1 for the document's default font
    int halfPoints = 0;  // 0 where the document has set no size
    int colour = -1;     // index in the colour table; -1 for the default colour

    bool operator==(const CharStyle &) const = default;
};

struct CharStyleHash
{
    std::size_t operator()(const CharStyle &s) const noexcept
    {
        return qHashMulti(0, s.bold, s.italic, s.underline, s.font, s.halfPoints, s.colour);
    }
};

// Formats already built from the tables as they stand; a document has a few dozen styles,
// and a hostile one that has more only builds them again.
constexpr std::size_t MaxKeptFormats = 1024;

// What a group brings back when it closes.
struct GroupState
{
    CharStyle style;
    Qt::Alignment alignment = Qt::AlignLeft;
    int unicodeSkip = 1;
    Destination destination = Destination::Text;
};

enum class Word {
    Par, Line, Character, Pard, Plain, Bold, Italic, Underline, UnderlineNone, Font, FontSize,
    Colour, Align, Unicode, UnicodeSkip, Bin, FontTable, ColourTable, Red, Green, Blue,
    DefaultFont, SkipDestination,
};

struct Keyword
{
    Word word;
    int value = 0; // the character of Word::Character, the alignment of Word::Align
};

const std::unordered_map<std::string_view, Keyword> &keywords()
{
    static const std::unordered_map<std::string_view, Keyword> table = [] {
        std::unordered_map<std::string_view, Keyword> t = {
            {"par", {Word::Par}}, {"sect", {Word::Par}}, {"page", {Word::Par}},
            {"line", {Word::Line}}, {"tab", {Word::Character, '\t'}},
            {"emdash", {Word::Character, 0x2014}}, {"endash", {Word::Character, 0x2013}},
            {"emspace", {Word::Character, 0x2003}}, {"enspace", {Word::Character, 0x2002}},
            {"qmspace", {Word::Character, 0x2005}}, {"bullet", {Word::Character, 0x2022}},
            {"lquote", {Word::Character, 0x2018}}, {"rquote", {Word::Character, 0x2019}},
            {"ldblquote", {Word::Character, 0x201C}}, {"rdblquote", {Word::Character, 0x201D}},
            {"pard", {Word::Pard}}, {"plain", {Word::Plain}},
            {"b", {Word::Bold}}, {"i", {Word::Italic}},
            {"ul", {Word::Underline}}, {"uld", {Word::Underline}}, {"uldash", {Word::Underline}},
            {"uldb", {Word::Underline}}, {"ulth", {Word::Underline}}, {"ulw", {Word::Underline}},
            {"ulwave", {Word::Underline}}, {"ulnone", {Word::UnderlineNone}},
            {"f", {Word::Font}}, {"fs", {Word::FontSize}}, {"cf", {Word::Colour}},
            {"ql", {Word::Align, Qt::AlignLeft}}, {"qc", {Word::Align, Qt::AlignHCenter}},
            {"qr", {Word::Align, Qt::AlignRight}}, {"qj", {Word::Align, Qt::AlignJustify}},
            {"u", {Word::Unicode}}, {"uc", {Word::UnicodeSkip}}, {"bin", {Word::Bin}},
            {"fonttbl", {Word::FontTable}}, {"colortbl", {Word::ColourTable}},
            {"red", {Word::Red}}, {"green", {Word::Green}}, {"blue", {Word::Blue}},
            {"deff", {Word::DefaultFont}},
        };
        // Destinations whose text is not part of what the reader sees.
        for (std::string_view name :
             {"annotation", "atnauthor", "atnid", "author", "bkmkend", "bkmkstart", "buptim",
              "colorschememapping", "comment", "company", "creatim", "datastore", "doccomm",
              "docvar", "falt", "fldinst", "filetbl", "footer", "footerf", "footerl", "footerr",
              "footnote", "ftncn", "ftnsep", "ftnsepc", "generator", "header", "headerf",
              "headerl", "headerr", "info", "keywords", "latentstyles", "listoverridetable",
              "listtable", "nonshppict", "object", "objdata", "operator", "panose", "pgdsctbl",
              "pict", "pn", "printim", "private", "revtbl", "revtim", "rsidtbl", "rxe", "shp",
              "shppict", "stylesheet", "subject", "tc", "template", "themedata", "title", "txe",
              "userprops", "xe", "xmlnstbl"})
            t.emplace(name, Keyword{Word::SkipDestination});
        return t;
    }();
    return table;
}

const std::array<char16_t, 256> &windows1252()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        QByteArray bytes(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            bytes[b] = char(b);
        const QString text = Windows1252::decode(bytes);
        for (int b = 0; b < 256; ++b)
            t[b] = text.at(b).unicode();
        return t;
    }();
    return table;
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// QTextDocument keeps these for its own structure (paragraph and frame marks), and control
// characters are no text; \line and \tab bring the two that are.
bool isTextCharacter(char16_t c)
{
    if (c < 0x20)
        return c == '\t';
    return c != 0x2029 && c != 0xFDD0 && c != 0xFDD1;
}

// Where the document's header starts, past white space; nothing when the bytes do not start
// as RTF.
std::optional<std::size_t> headerStart(std::string_view bytes)
{
    const std::size_t start = bytes.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos || !bytes.substr(start).starts_with("{\\rtf"))
        return std::nullopt;
    return start;
}

// A surrogate without its partner (a lone or split \u pair) becomes U+FFFD.
void replaceLoneSurrogates(QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
}

class Parser
{
public:
    Parser(const QByteArray &rtf, QTextCursor &cursor)
        : data_(rtf.constData()), size_(rtf.size()), cursor_(cursor)
    {
    }

    bool run();

private:
    void openGroup();
    void closeGroup();
    void controlSequence();
    void controlWord();
    void hexCharacter();
    void apply(const Keyword &keyword, bool hasParameter, int parameter);
    void textByte(unsigned char byte);
    void addCharacter(char16_t c);
    void unicodeCharacter(bool hasParameter, int value);
    void skipBinary(int length);
    void skipPlainBytes();
    void endParagraph();
    void flush();
    void commitFont();
    void commitColour();
    bool skipping() const { return overflow_ > 0 || state_.destination == Destination::Skip; }
    const QTextCharFormat &charFormat(const CharStyle &style);
    QTextCharFormat buildFormat(const CharStyle &style) const;

    const char *data_;
    qsizetype size_;
    qsizetype pos_ = 0;
    QTextCursor &cursor_;

    GroupState state_;
    std::vector<GroupState> saved_;
    int overflow_ = 0;     // groups open past MaxDepth
    int pendingSkip_ = 0;  // fallback characters still to skip after \u
    bool closed_ = false;  // the outermost group has closed
    bool truncated_ = false;

    QString run_;  // text not yet in the document, all in runStyle_
    CharStyle runStyle_;
    Qt::Alignment lastTextAlignment_ = Qt::AlignLeft;
    bool blockHasText_ = false;
    int unbroken_ = 0;  // characters since the paragraph's last place to wrap a line

    int defaultFont_ = 0;
    QHash<int, QString> fonts_;
    int tableFont_ = -1;
    QString fontName_;
    QList<QColor> colours_;
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    bool colourGiven_ = false;
    std::unordered_map<CharStyle, QTextCharFormat, CharStyleHash> formats_;
};

bool Parser::run()
{
    const std::optional<std::size_t> header = headerStart(std::string_view(data_, size_));
    if (!header)
        return false;
    pos_ = qsizetype(*header);

    while (pos_ < size_ && !closed_) {
        const char c = data_[pos_++];
        switch (c) {
        case '{':
            openGroup();
            break;
        case '}':
            closeGroup();
            break;
        case '\\':
            controlSequence();
            break;
        case '\r':
        case '\n':
            break;
        default:
            if (skipping() && pendingSkip_ == 0)
                skipPlainBytes();
            else
                textByte(static_cast<unsigned char>(c));
        }
    }

    flush();
    if (blockHasText_) {
        QTextBlockFormat block;
        block.setAlignment(lastTextAlignment_);
        cursor_.setBlockFormat(block);
    }
    return closed_ && !truncated_;
}

void Parser::openGroup()
{
    pendingSkip_ = 0;
    if (overflow_ > 0 || saved_.size() >= MaxDepth) {
        ++overflow_;
        return;
    }
    saved_.push_back(state_);
}

void Parser::closeGroup()
{
    pendingSkip_ = 0;
    if (overflow_ > 0) {
        --overflow_;
        return;
    }
    if (state_.destination == Destination::FontTable)
        commitFont();
    if (saved_.empty()) {
        closed_ = true;
        return;
    }
    state_ = saved_.back();
    saved_.pop_back();
    closed_ = saved_.empty();
}

void Parser::controlSequence()
{
    if (pos_ >= size_)
        return;
    const char c = data_[pos_];
    if (isLetter(c)) {
        controlWord();
        return;
    }
    ++pos_;
    if (c == '\'') {
        hexCharacter();
        return;
    }
    if (pendingSkip_ > 0) {
        --pendingSkip_;
        return;
    }
    if (skipping())
        return;
    switch (c) {
    case '\\':
    case '{':
    case '}':
        addCharacter(char16_t(c));
        break;
    case '~':
        addCharacter(0x00A0);
        break;
    case '_':
        addCharacter(0x2011);
        break;
    case '*':
        state_.destination = Destination::Skip;
        break;
    case '\r':
    case '\n':
        endParagraph();
        break;
    default:
        break; // optional hyphen, index entry marks and the like show nothing
    }
}

void Parser::controlWord()
{
    const qsizetype start = pos_;
    while (pos_ < size_ && isLetter(data_[pos_]))
        ++pos_;
    const std::string_view name(data_ + start, std::min<std::size_t>(pos_ - start, MaxWordLength + 1));

    bool negative = false;
    if (pos_ + 1 < size_ && data_[pos_] == '-' && isDigit(data_[pos_ + 1])) {
        negative = true;
        ++pos_;
    }
    bool hasParameter = false;
    qint64 magnitude = 0;
    constexpr qint64 Limit = qint64(std::numeric_limits<int>::max()) + 1;
    while (pos_ < size_ && isDigit(data_[pos_])) {
        hasParameter = true;
        magnitude = std::min(magnitude * 10 + (data_[pos_] - '0'), Limit);
        ++pos_;
    }
    if (pos_ < size_ && data_[pos_] == ' ')
        ++pos_;
    const qint64 signedValue = negative ? -magnitude : magnitude;
    const int parameter = int(std::clamp<qint64>(signedValue, std::numeric_limits<int>::min(),
                                                 std::numeric_limits<int>::max()));

    const auto found = keywords().find(name);
    if (found != keywords().end() && found->second.word == Word::Bin)
        skipBinary(parameter);
    if (pendingSkip_ > 0) {
        --pendingSkip_;
        return;
    }
    if (found == keywords().end() || skipping())
        return;
    apply(found->second, hasParameter, parameter);
}

void Parser::hexCharacter()
{
    int value = 0;
    for (int digit = 0; digit < 2; ++digit) {
        const int hex = pos_ < size_ ? hexValue(data_[pos_]) : -1;
        if (hex < 0)
            return;
        value = value * 16 + hex;
        ++pos_;
    }
    if (pendingSkip_ > 0) {
        --pendingSkip_;
        return;
    }
    addCharacter(windows1252()[value]);
}

void Parser::apply(const Keyword &keyword, bool hasParameter, int parameter)
{
    // A bare word switches on; a parameter of 0 switches off.
    const bool on = !hasParameter || parameter != 0;
    CharStyle &style = state_.style;
    switch (keyword.word) {
    case Word::Par:
        endParagraph();
        break;
    case Word::Line:
        addCharacter(0x2028);
        break;
    case Word::Character:
        addCharacter(char16_t(keyword.value));
        break;
    case Word::Pard:
        state_.alignment = Qt::AlignLeft;
        break;
    case Word::Plain:
        style = CharStyle{};
        break;
    case Word::Bold:
        style.bold = on;
        break;
    case Word::Italic:
        style.italic = on;
        break;
    case Word::Underline:
        style.underline = on;
        break;
    case Word::UnderlineNone:
        style.underline = false;
        break;
    case Word::Font:
        if (state_.destination == Destination::FontTable) {
            commitFont();
            tableFont_ = parameter;
        } else if (hasParameter && parameter >= 0) {
            style.font = parameter;
        }
        break;
    case Word::FontSize:
        if (hasParameter && parameter >= MinHalfPoints && parameter <= MaxHalfPoints)
            style.halfPoints = parameter;
        break;
    case Word::Colour:
        style.colour = hasParameter && parameter >= 0 ? parameter : -1;
        break;
    case Word::Align:
        state_.alignment = Qt::Alignment(keyword.value);
        break;
    case Word::Unicode:
        unicodeCharacter(hasParameter, parameter);
        break;
    case Word::UnicodeSkip:
        if (hasParameter)
            state_.unicodeSkip = std::max(parameter, 0);
        break;
    case Word::Bin:
        break; // its data is already skipped
    case Word::FontTable:
        state_.destination = Destination::FontTable;
        break;
    case Word::ColourTable:
        state_.destination = Destination::ColourTable;
        break;
    case Word::Red:
    case Word::Green:
    case Word::Blue:
        if (state_.destination == Destination::ColourTable) {
            int &component = keyword.word == Word::Red ? red_ : keyword.word == Word::Green ? green_ : blue_;
            component = std::clamp(parameter, 0, 255);
            colourGiven_ = true;
        }
        break;
    case Word::DefaultFont:
        defaultFont_ = parameter;
        formats_.clear();
        break;
    case Word::SkipDestination:
        state_.destination = Destination::Skip;
        break;
    }
}

void Parser::textByte(unsigned char byte)
{
    if (pendingSkip_ > 0) {
        --pendingSkip_;
        return;
    }
    if (skipping())
        return;
    if (byte == ';' && state_.destination == Destination::FontTable) {
        commitFont();
        return;
    }
    if (state_.destination == Destination::ColourTable) {
        if (byte == ';')
            commitColour();
        return;
    }
    addCharacter(windows1252()[byte]);
}

void Parser::addCharacter(char16_t c)
{
    if (skipping() || !isTextCharacter(c))
        return;
    if (state_.destination == Destination::FontTable) {
        if (fontName_.size() < MaxFontNameLength)
            fontName_.append(QChar(c));
        return;
    }
    if (state_.destination != Destination::Text)
        return;
    if (!run_.isEmpty() && !(runStyle_ == state_.style))
        flush();
    runStyle_ = state_.style;
    if (c == ' ' || c == '\t' || c == 0x2028 || c == ZeroWidthSpace) {
        unbroken_ = 0;
    } else if (++unbroken_ > RtfReader::LongestUnbrokenRun && !QChar::isLowSurrogate(c)) {
        run_.append(QChar(ZeroWidthSpace));
        unbroken_ = 1;
    }
    run_.append(QChar(c));
    lastTextAlignment_ = state_.alignment;
    blockHasText_ = true;
}

void Parser::unicodeCharacter(bool hasParameter, int value)
{
    // The value is a signed 16-bit number: negative ones stand for value + 65536.
    if (hasParameter && value >= -32768 && value <= 65535)
        addCharacter(char16_t(value < 0 ? value + 65536 : value));
    pendingSkip_ = state_.unicodeSkip;
}

void Parser::skipBinary(int length)
{
    const qsizetype wanted = std::max(length, 0);
    if (wanted > size_ - pos_) {
        pos_ = size_;
        truncated_ = true;
    } else {
        pos_ += wanted;
    }
}

// Plain bytes in a destination left out mean nothing, and an embedded picture is megabytes
// of them: passed in one go up to the next group or control word, a piece at a time so
// that memchr's speed comes without looking far past the stop.
void Parser::skipPlainBytes()
{
    constexpr qsizetype Piece = 4096;
    while (pos_ < size_) {
        const char *piece = data_ + pos_;
        const char *end = piece + std::min(Piece, size_ - pos_);
        const char *stop = end;
        for (const char special : {'{', '}', '\\'}) {
            if (const void *found = std::memchr(piece, special, std::size_t(stop - piece)))
                stop = static_cast<const char *>(found);
        }
        pos_ = stop - data_;
        if (stop != end)
            return;
    }
}

void Parser::endParagraph()
{
    if (state_.destination != Destination::Text)
        return;
    flush();
    QTextBlockFormat block;
    block.setAlignment(state_.alignment);
    cursor_.setBlockFormat(block);
    // An empty paragraph takes its height from the style in force at its end.
    if (!blockHasText_)
        cursor_.setBlockCharFormat(charFormat(state_.style));
    cursor_.insertBlock(QTextBlockFormat(), QTextCharFormat());
    blockHasText_ = false;
    unbroken_ = 0;
}

void Parser::flush()
{
    if (run_.isEmpty())
        return;
    replaceLoneSurrogates(run_);
    cursor_.insertText(run_, charFormat(runStyle_));
    run_.clear();
}

void Parser::commitFont()
{
    const QString name = fontName_.trimmed();
    if (tableFont_ >= 0 && !name.isEmpty()) {
        fonts_.insert(tableFont_, name);
        formats_.clear();
    }
    fontName_.clear();
    tableFont_ = -1;
}

void Parser::commitColour()
{
    colours_.append(colourGiven_ ? QColor(red_, green_, blue_) : QColor());
    formats_.clear();
    red_ = green_ = blue_ = 0;
    colourGiven_ = false;
}

const QTextCharFormat &Parser::charFormat(const CharStyle &style)
{
    auto kept = formats_.find(style);
    if (kept == formats_.end()) {
        if (formats_.size() >= MaxKeptFormats)
            formats_.clear();
        kept = formats_.emplace(style, buildFormat(style)).first;
    }
    return kept->second;
}

QTextCharFormat Parser::buildFormat(const CharStyle &style) const
{
    QTextCharFormat format;
    format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.italic);
    format.setFontUnderline(style.underline);
    const auto font = fonts_.constFind(style.font >= 0 ? style.font : defaultFont_);
    if (font != fonts_.constEnd())
        format.setFontFamilies(QStringList{*font});
    if (style.halfPoints > 0)
        format.setFontPointSize(style.halfPoints / 2.0);
    if (style.colour >= 0 && style.colour < colours_.size() && colours_.at(style.colour).isValid())
        format.setForeground(colours_.at(style.colour));
    return format;
}

} // namespace

bool RtfReader::read(const QByteArray &rtf, QTextDocument &document)
{
    // Loading is no edit the operator could undo, and an undo record per run would only cost.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    // Inside one edit block the cursor does not lay the paragraph out again after each run
    // of text, which would make a long paragraph of many styles cost quadratic time.
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    Parser parser(rtf, cursor);
    const bool complete = parser.run();
    cursor.endEditBlock();
    document.setUndoRedoEnabled(undo);
    return complete;
}

bool RtfReader::startsAsRtf(const QByteArray &rtf)
{
    return headerStart(std::string_view(rtf.constData(), rtf.size())).has_value();
}
