/*
 * Walks RTF text forward from its first "{" and turns it into edits at a text cursor. Braces save
 * and restore a group state, control words change that state, and characters go to what the
 * current destination collects: document text, a font name, colour entries or picture digits. Text
 * is gathered into runs of one format, and a paragraph mark is held back until something follows
 * it. Bytes written as \'xx are held back too and decoded together before another kind of token
 * acts. Text that is not RTF is inserted as plain text.
 */
#include "platform/rtf/RtfReader.h"

#include "platform/rtf/RtfText.h"

#include <QColor>
#include <QCryptographicHash>
#include <QHash>
#include <QImage>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <vector>

namespace platform::rtf {

namespace {

// Bounds of what a damaged or hostile text may ask for; Word's own limits.
constexpr int kMaxHalfPoints = 3276;
// 31680 twips are 22 inches, or 2112 pixels.
constexpr int kMaxIndentTwips = 31680;
constexpr int kMaxFallbackCharacters = 16;
// Limits width and height each on its own, after scaling.
constexpr double kMaxPicturePixels = 10000;

// What the characters of the current group feed. It is part of the group state, so a closing brace
// brings back the destination of the group around it.
enum class Destination { Text, FontTable, ColorTable, Picture };

struct CharState
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int halfPoints = 0;  // 0: the document's own size
    int font = -1;       // -1: the default font (\deff)
    int foreground = 0;  // colour table entries; 0 the document's own colour
    int background = 0;

    // Text() uses this to see whether a run can go on; a field added here takes part by itself.
    bool operator==(const CharState&) const = default;
};

// Kept in twips as read and turned into pixels only in BlockFormat().
struct ParagraphState
{
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftTwips = 0;
    int rightTwips = 0;
    // Counted from the left indent; a negative value makes a hanging indent.
    int firstLineTwips = 0;
    int beforeTwips = 0;
    int afterTwips = 0;
};

// What a "{" saves and its "}" brings back. Values that must outlast a group, such as the fonts,
// the colours and the decoder, are members of Parser instead.
struct GroupState
{
    CharState chars;
    ParagraphState paragraph;
    Destination destination = Destination::Text;
    int fallbackCharacters = 1;  // \uc
};

// Filled by the words and digits of a \pict group and turned into an image when that group closes.
// A size of 0 means it was not given.
struct Picture
{
    bool shown = false;  // PNG or JPEG
    int widthPixels = 0;
    int heightPixels = 0;
    int goalWidthTwips = 0;
    int goalHeightTwips = 0;
    int scaleXPercent = 100;
    int scaleYPercent = 100;
    QByteArray hex;
};

// Destinations whose content is no text of the document.
bool isSkippedDestination(QStringView word)
{
    // "nonshppict" holds a second copy of a picture already given in "shppict"; reading both would
    // insert it twice.
    static const QStringList words{
        QStringLiteral("stylesheet"), QStringLiteral("info"), QStringLiteral("header"), QStringLiteral("headerl"),
        QStringLiteral("headerr"), QStringLiteral("headerf"), QStringLiteral("footer"), QStringLiteral("footerl"),
        QStringLiteral("footerr"), QStringLiteral("footerf"), QStringLiteral("fldinst"), QStringLiteral("nonshppict"),
        QStringLiteral("listtable"), QStringLiteral("listoverridetable"), QStringLiteral("revtbl"),
        QStringLiteral("rsidtbl"), QStringLiteral("footnote"), QStringLiteral("annotation"), QStringLiteral("pn"),
        QStringLiteral("filetbl"), QStringLiteral("xmlnstbl"), QStringLiteral("generator"),
    };
    return words.contains(word);
}

// "\line" becomes U+2028, which breaks the line without ending the paragraph. The words that end a
// paragraph are left to ParagraphWord().
std::optional<QChar> namedCharacter(QStringView word)
{
    static const QHash<QString, char16_t> characters{
        {QStringLiteral("bullet"), u'\x2022'},    {QStringLiteral("lquote"), u'\x2018'},
        {QStringLiteral("rquote"), u'\x2019'},    {QStringLiteral("ldblquote"), u'\x201c'},
        {QStringLiteral("rdblquote"), u'\x201d'}, {QStringLiteral("endash"), u'\x2013'},
        {QStringLiteral("emdash"), u'\x2014'},    {QStringLiteral("enspace"), u'\x2002'},
        {QStringLiteral("emspace"), u'\x2003'},   {QStringLiteral("line"), u'\x2028'},
        {QStringLiteral("tab"), u'\t'},
    };
    const auto it = characters.constFind(word.toString());
    if (it == characters.constEnd())
        return std::nullopt;
    return QChar(*it);
}

// Tries the names a code page may be known by: for 437 these are "windows-437", "cp437" and
// "IBM437".
QStringDecoder decoderForCodePage(int codePage)
{
    const QByteArray number = QByteArray::number(codePage);
    for (const QByteArray& name : {"windows-" + number, "cp" + number, "IBM" + number}) {
        QStringDecoder decoder(name.constData());
        if (decoder.isValid())
            return decoder;
    }
    return QStringDecoder("windows-1252");
}

// Reads one text in one call of Run(). m_state belongs to the current group and m_stack holds the
// saved states of the groups around it. Only a view and a reference are kept, so the text and the
// cursor must outlive the parser.
class Parser
{
public:
    Parser(QStringView text, QTextCursor& cursor)
        : m_text(text)
        , m_cursor(cursor)
        , m_decoder(decoderForCodePage(1252))
    {
    }

    void Run()
    {
        m_pos = m_text.indexOf(QLatin1Char('{'));
        while (m_pos >= 0 && m_pos < m_text.size()) {
            const QChar c = m_text[m_pos];
            // Anything but a further \'xx ends the pending bytes, so a character of two bytes,
            // such as \'82\'a0, reaches the decoder whole. The decoding comes before the token
            // acts, because a brace or control word may change the format or the destination the
            // bytes belong to.
            if (c != QLatin1Char('\\') || m_pos + 1 >= m_text.size() || m_text[m_pos + 1] != QLatin1Char('\''))
                DecodeBytes();
            if (c == QLatin1Char('{')) {
                ++m_pos;
                OpenGroup();
            } else if (c == QLatin1Char('}')) {
                ++m_pos;
                if (!CloseGroup())
                    break;
            } else if (c == QLatin1Char('\\')) {
                ++m_pos;
                ReadControl();
            } else {
                ++m_pos;
                // Line ends in the source only lay out the RTF. They are no text and do not count
                // as fallback characters either.
                if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
                    Character(c);
            }
        }
        // A text cut off right after a \'xx leaves bytes waiting; they have to join the run before
        // Finish() inserts it.
        DecodeBytes();
        Finish();
    }

private:
    // groups

    void OpenGroup()
    {
        m_fallbackLeft = 0;
        if (int(m_stack.size()) >= RtfReader::kMaxGroupDepth) {
            // This takes the matching "}" as well, so the stack stays balanced without a push.
            SkipToGroupEnd();
            return;
        }
        // m_state itself is left as it is: the new group inherits the format and destination of
        // the outer one.
        m_stack.push_back(m_state);
    }

    // false when the text ends here: the outermost group closed, or a "}" without its "{"
    bool CloseGroup()
    {
        m_fallbackLeft = 0;
        // the document's group keeps its state for the end of the last paragraph
        if (m_stack.size() <= 1)
            return false;
        // Noted before the state is restored, while the insertion comes after it, so that a
        // picture lands with the paragraph format of the group around it.
        const Destination closed = m_state.destination;
        m_state = m_stack.back();
        m_stack.pop_back();
        // Only the brace that leaves the picture inserts it. A group nested inside \pict closes
        // back into Picture and does nothing here.
        if (closed == Destination::Picture && m_state.destination != Destination::Picture)
            InsertPicture();
        // Stores a last name that has no ";" after it.
        if (closed == Destination::FontTable && m_state.destination != Destination::FontTable)
            AddFont();
        return true;
    }

    // Leaves out the rest of the group just opened: up to its "}", or to the end of the text.
    void SkipToGroupEnd()
    {
        // Starts at 1 for the group whose "{" has been read already.
        int depth = 1;
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos++];
            // The character after a backslash is passed over, so "\{" and "\}" do not count as
            // braces. A backslash at the very end leaves m_pos one past the size, which the "m_pos
            // < size" tests take as the end.
            if (c == QLatin1Char('\\'))
                ++m_pos;
            else if (c == QLatin1Char('{'))
                ++depth;
            else if (c == QLatin1Char('}') && --depth == 0)
                return;
        }
    }

    // The rest of the current group is left out.
    void SkipCurrentGroup()
    {
        // The skip has taken the "}" too, so CloseGroup() must follow to restore the outer state,
        // just as if Run() had read the brace.
        SkipToGroupEnd();
        if (!CloseGroup())
            m_pos = m_text.size();
    }

    // control words and symbols

    void ReadControl()
    {
        if (m_pos >= m_text.size())
            return;
        const QChar first = m_text[m_pos];
        if (!IsAsciiLetter(first)) {
            ++m_pos;
            ControlSymbol(first);
            return;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && IsAsciiLetter(m_text[m_pos]))
            ++m_pos;
        const QStringView word = m_text.mid(start, m_pos - start);
        bool negative = false;
        if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('-')) {
            negative = true;
            ++m_pos;
        }
        bool hasParameter = false;
        qint64 value = 0;
        // isDigit() also accepts digits of other scripts, which the subtraction of '0' would turn
        // into wrong values; hence the ASCII test.
        while (m_pos < m_text.size() && m_text[m_pos].isDigit() && m_text[m_pos].unicode() < 0x80) {
            hasParameter = true;
            // The cap in each step keeps the product within 64 bits however many digits follow.
            // 99999999999 stops at 4294967296 and is then clamped to 2147483647.
            value = std::min<qint64>(value * 10 + (m_text[m_pos].unicode() - u'0'), qint64(1) << 32);
            ++m_pos;
        }
        // One blank ends the word and belongs to it; a second one is text.
        if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char(' '))
            ++m_pos;
        const int parameter = int(std::clamp<qint64>(negative ? -value : value, -0x7fffffff, 0x7fffffff));
        const bool ignorable = m_ignorableNext;
        // Cleared before the fallback test, so a "\*" applies to the next control word even when
        // that word is skipped.
        m_ignorableNext = false;
        // A control word counts as one fallback character, together with its number and blank.
        if (m_fallbackLeft > 0) {
            --m_fallbackLeft;
            return;
        }
        ControlWord(word, hasParameter, parameter, ignorable);
    }

    // isLetter() would take letters outside ASCII as well, and "\b" followed by "é" would become
    // one unknown word.
    static bool IsAsciiLetter(QChar c)
    {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
    }

    void ControlSymbol(QChar symbol)
    {
        const char16_t s = symbol.unicode();
        // Comes before the fallback test, because ReadHexByte() must take the two digits even when
        // the byte is only a fallback.
        if (s == u'\'') {
            ReadHexByte();
            return;
        }
        if (s == u'*') {
            m_ignorableNext = true;
            return;
        }
        if (m_fallbackLeft > 0) {
            --m_fallbackLeft;
            return;
        }
        switch (s) {
        case u'\\':
        case u'{':
        case u'}':
            Text(QString(symbol));
            break;
        case u'~':
            Text(QString(QChar(0x00a0)));
            break;
        case u'-':
            Text(QString(QChar(0x00ad)));
            break;
        case u'_':
            Text(QString(QChar(0x2011)));
            break;
        // A backslash before a line end means the same as \par. With "\r\n" the "\n" left over is
        // dropped by Run(), so there is one break, not two.
        case u'\r':
        case u'\n':
            ParagraphBreak();
            break;
        default:
            break;
        }
    }

    void ReadHexByte()
    {
        const QStringView digits = m_text.mid(m_pos, 2);
        bool ok = false;
        const int byte = digits.size() == 2 ? digits.toInt(&ok, 16) : 0;
        // Moves on even when the digits are not valid, so they do not show up as text.
        m_pos += digits.size();
        if (!ok)
            return;
        if (m_fallbackLeft > 0) {
            --m_fallbackLeft;
            return;
        }
        // Stays a raw byte until DecodeBytes(), as only the code page gives it a meaning: \'e9 is
        // "é" in windows-1252.
        m_bytes.append(char(byte));
    }

    // The order of the tests matters. Left-out groups come first, then the words of a picture,
    // then those that open a destination or hold in several of them. Paragraph and character words
    // are reached only in document text, so a "\b" in a font table changes nothing.
    void ControlWord(QStringView word, bool hasParameter, int parameter, bool ignorable)
    {
        // the outermost group is the document: it is never left out
        if ((ignorable && word != u"shppict") || isSkippedDestination(word)) {
            if (m_stack.size() > 1)
                SkipCurrentGroup();
            return;
        }
        // A picture handles its words alone, which is why PictureWord() has a "\bin" of its own.
        if (m_state.destination == Destination::Picture) {
            PictureWord(word, parameter);
            return;
        }
        if (word == u"fonttbl") {
            m_state.destination = Destination::FontTable;
            return;
        }
        if (word == u"colortbl") {
            m_state.destination = Destination::ColorTable;
            m_color = {};
            m_colorGiven = false;
            return;
        }
        if (word == u"pict") {
            m_state.destination = Destination::Picture;
            m_picture = {};
            return;
        }
        if (word == u"bin") {
            // The data after \bin may hold braces and backslashes, so it is jumped over unread.
            // The clamp keeps a negative or too large count within the text.
            m_pos += std::clamp<qsizetype>(parameter, 0, m_text.size() - m_pos);
            return;
        }
        if (word == u"uc") {
            m_state.fallbackCharacters = std::clamp(parameter, 0, kMaxFallbackCharacters);
            return;
        }
        if (word == u"u") {
            // The number is a signed 16-bit one: -3913 becomes 0xf0b7 in the cast. The halves of a
            // surrogate pair come as two words and meet again in m_run.
            if (const char16_t code = char16_t(parameter); code != 0)
                Text(QString(QChar(code)));
            m_fallbackLeft = m_state.fallbackCharacters;
            return;
        }
        switch (m_state.destination) {
        case Destination::FontTable:
            if (word == u"f") {
                // Stores the name gathered so far under the old number before the new one replaces
                // it, for entries that lack their ";".
                AddFont();
                m_fontNumber = parameter;
            }
            return;
        case Destination::ColorTable:
            ColorWord(word, parameter);
            return;
        default:
            break;
        }
        if (const std::optional<QChar> c = namedCharacter(word)) {
            Text(QString(*c));
            return;
        }
        if (ParagraphWord(word, parameter))
            return;
        CharacterWord(word, hasParameter, parameter);
    }

    // Returns false for a word that is not a paragraph's, which then goes on to CharacterWord().
    // The end of a page or a table cell is treated as a plain paragraph mark.
    bool ParagraphWord(QStringView word, int parameter)
    {
        ParagraphState& p = m_state.paragraph;
        // Indents may be negative but spacing may not, so each word passes its own lower bound.
        const auto twips = [parameter](int low) { return std::clamp(parameter, low, kMaxIndentTwips); };
        if (word == u"par" || word == u"page" || word == u"cell")
            ParagraphBreak();
        else if (word == u"row") {
            // the row's last cell has ended its paragraph already
            if (m_pendingBreaks == 0)
                ParagraphBreak();
        } else if (word == u"pard")
            p = {};
        else if (word == u"ql")
            p.alignment = Qt::AlignLeft;
        else if (word == u"qc")
            p.alignment = Qt::AlignHCenter;
        else if (word == u"qr")
            p.alignment = Qt::AlignRight;
        else if (word == u"qj")
            p.alignment = Qt::AlignJustify;
        else if (word == u"li")
            p.leftTwips = twips(-kMaxIndentTwips);
        else if (word == u"ri")
            p.rightTwips = twips(-kMaxIndentTwips);
        else if (word == u"fi")
            p.firstLineTwips = twips(-kMaxIndentTwips);
        else if (word == u"sb")
            p.beforeTwips = twips(0);
        else if (word == u"sa")
            p.afterTwips = twips(0);
        else
            return false;
        return true;
    }

    // Font and colour numbers are stored unchecked; CharFormat() looks them up when the run is
    // inserted and ignores those the tables do not hold. The default font and the decoder are set
    // on the parser, so they stay in force after the group closes.
    void CharacterWord(QStringView word, bool hasParameter, int parameter)
    {
        CharState& c = m_state.chars;
        // "\b" and "\b1" switch on, "\b0" switches off.
        const bool on = !hasParameter || parameter != 0;
        if (word == u"plain")
            c = {};
        else if (word == u"b")
            c.bold = on;
        else if (word == u"i")
            c.italic = on;
        else if (word == u"ul" || word == u"uld" || word == u"uldb" || word == u"uldash" || word == u"ulw"
                 || word == u"ulwave" || word == u"ulth")
            c.underline = on;
        else if (word == u"ulnone")
            c.underline = false;
        else if (word == u"strike")
            c.strike = on;
        else if (word == u"fs")
            c.halfPoints = hasParameter ? std::clamp(parameter, 2, kMaxHalfPoints) : 24;
        else if (word == u"f")
            c.font = parameter;
        else if (word == u"cf")
            c.foreground = parameter;
        else if (word == u"cb" || word == u"highlight")
            c.background = parameter;
        else if (word == u"deff")
            m_defaultFont = parameter;
        else if (word == u"ansicpg")
            m_decoder = decoderForCodePage(parameter);
        else if (word == u"mac")
            m_decoder = QStringDecoder("macintosh");
        else if (word == u"pc")
            m_decoder = decoderForCodePage(437);
        else if (word == u"pca")
            m_decoder = decoderForCodePage(850);
    }

    // Collects components until the ";" in Text() stores the entry. One that is not given stays 0,
    // so "\red255;" is pure red.
    void ColorWord(QStringView word, int parameter)
    {
        const int component = std::clamp(parameter, 0, 255);
        if (word == u"red")
            m_color.red = component;
        else if (word == u"green")
            m_color.green = component;
        else if (word == u"blue")
            m_color.blue = component;
        else
            return;
        // Tells black, "\red0\green0\blue0;", from an entry without components.
        m_colorGiven = true;
    }

    void PictureWord(QStringView word, int parameter)
    {
        // A negative size becomes 0, which InsertPicture() takes as not given.
        const auto positive = [parameter] { return std::max(parameter, 0); };
        if (word == u"pngblip" || word == u"jpegblip")
            m_picture.shown = true;
        else if (word == u"emfblip" || word == u"wmetafile" || word == u"macpict" || word == u"dibitmap"
                 || word == u"wbitmap")
            m_picture.shown = false;
        else if (word == u"picw")
            m_picture.widthPixels = positive();
        else if (word == u"pich")
            m_picture.heightPixels = positive();
        else if (word == u"picwgoal")
            m_picture.goalWidthTwips = positive();
        else if (word == u"pichgoal")
            m_picture.goalHeightTwips = positive();
        else if (word == u"picscalex")
            m_picture.scaleXPercent = std::clamp(parameter, 1, 1000);
        else if (word == u"picscaley")
            m_picture.scaleYPercent = std::clamp(parameter, 1, 1000);
        else if (word == u"bin")
            m_pos += std::clamp<qsizetype>(parameter, 0, m_text.size() - m_pos);
    }

    // text

    void Character(QChar c)
    {
        if (m_fallbackLeft > 0) {
            --m_fallbackLeft;
            return;
        }
        // Only the digits are gathered here; blanks between them are dropped, and InsertPicture()
        // turns them into bytes.
        if (m_state.destination == Destination::Picture) {
            if (c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
                m_picture.hex.append(char(c.unicode()));
            return;
        }
        Text(QString(c));
    }

    void DecodeBytes()
    {
        if (m_bytes.isEmpty())
            return;
        // When Qt has no codec for the page, the bytes are read as Latin-1 rather than lost.
        const QString text = m_decoder.isValid() ? m_decoder.decode(m_bytes) : QString::fromLatin1(m_bytes);
        m_bytes.clear();
        Text(text);
    }

    void Text(const QString& text)
    {
        switch (m_state.destination) {
        case Destination::Text:
            // The old run goes out before m_runChars changes, because FlushRun() formats it with
            // that value. Text in an unchanged format extends the run, even across groups.
            if (!m_run.isEmpty() && m_runChars != m_state.chars)
                FlushRun();
            m_runChars = m_state.chars;
            m_run += text;
            break;
        case Destination::FontTable:
            for (const QChar c : text) {
                if (c == QLatin1Char(';'))
                    AddFont();
                else
                    m_fontName += c;
            }
            break;
        case Destination::ColorTable:
            // an entry without components is the reader's own colour
            for (qsizetype i = text.count(QLatin1Char(';')); i > 0; --i) {
                // For "\colortbl;\red255\green0\blue0;" the first ";" stores an invalid colour as
                // entry 0 and the second stores red as entry 1.
                m_colors.append(m_colorGiven ? QColor(m_color.red, m_color.green, m_color.blue) : QColor());
                m_color = {};
                m_colorGiven = false;
            }
            break;
        case Destination::Picture:
            break;
        }
    }

    // Also called when nothing has been gathered, as by the "\f" that starts an entry; an empty
    // name is then passed over. A number given twice keeps the later name.
    void AddFont()
    {
        const QString name = m_fontName.trimmed();
        if (!name.isEmpty() && m_fontNumber >= 0)
            m_fonts.insert(m_fontNumber, name);
        m_fontName.clear();
    }

    // the document

    QTextCharFormat CharFormat(const CharState& c) const
    {
        QTextCharFormat format;
        format.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(c.italic);
        format.setFontUnderline(c.underline);
        format.setFontStrikeOut(c.strike);
        // Half-points allow sizes such as 12.5, from 25. With 0 the size stays unset and the
        // document's own applies.
        if (c.halfPoints > 0)
            format.setFontPointSize(c.halfPoints / 2.0);
        const auto family = m_fonts.constFind(c.font >= 0 ? c.font : m_defaultFont);
        if (family != m_fonts.constEnd())
            format.setFontFamilies(QStringList{*family});
        // entry 0 is the document's own colour
        const auto color = [this](int entry) { return entry > 0 && entry < m_colors.size() ? m_colors[entry] : QColor(); };
        if (const QColor foreground = color(c.foreground); foreground.isValid())
            format.setForeground(foreground);
        if (const QColor background = color(c.background); background.isValid())
            format.setBackground(background);
        return format;
    }

    // Uses the state at the moment of the call, so a paragraph gets the format in force at its
    // closing mark. An indent of 720 twips becomes 48 pixels.
    QTextBlockFormat BlockFormat() const
    {
        const ParagraphState& p = m_state.paragraph;
        QTextBlockFormat format;
        format.setAlignment(p.alignment);
        format.setLeftMargin(double(p.leftTwips) / kTwipsPerPixel);
        format.setRightMargin(double(p.rightTwips) / kTwipsPerPixel);
        format.setTextIndent(double(p.firstLineTwips) / kTwipsPerPixel);
        format.setTopMargin(double(p.beforeTwips) / kTwipsPerPixel);
        format.setBottomMargin(double(p.afterTwips) / kTwipsPerPixel);
        return format;
    }

    void FlushRun()
    {
        if (m_run.isEmpty())
            return;
        // The held-back paragraph has to be opened first, or the text would land in the one before
        // it.
        FlushBreaks();
        m_cursor.insertText(m_run, CharFormat(m_runChars));
        m_run.clear();
    }

    // Paragraph marks become paragraphs once something follows them.
    void FlushBreaks()
    {
        for (; m_pendingBreaks > 0; --m_pendingBreaks)
            m_cursor.insertBlock(BlockFormat(), QTextCharFormat());
    }

    void ParagraphBreak()
    {
        // Brings the cursor into the paragraph that ends here before formatting it. In "a\par\par
        // b" the first mark inserts "a" and waits; the second opens the empty paragraph, formats
        // it and waits again; "b" then opens the third.
        FlushRun();
        FlushBreaks();
        m_cursor.setBlockFormat(BlockFormat());
        m_pendingBreaks = 1;
    }

    void InsertPicture()
    {
        const QByteArray bytes = QByteArray::fromHex(m_picture.hex);
        if (!m_picture.shown || bytes.isEmpty())
            return;
        const QImage image = QImage::fromData(bytes);
        if (image.isNull())
            return;
        // Text and a paragraph mark read before the picture must reach the document before it.
        FlushRun();
        FlushBreaks();
        // Named by its content, so the same picture used twice shares one resource.
        const QString name = QStringLiteral("rtf-picture:")
                           + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
        m_cursor.document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
        const auto shown = [](int goalTwips, int pixels, int ownPixels, int scalePercent) {
            // The goal size wins, then the size in pixels, then the image's own. A goal of 1500
            // twips at 50 percent gives 100 and then 50 pixels.
            const double base = goalTwips > 0 ? double(goalTwips) / kTwipsPerPixel : pixels > 0 ? pixels : ownPixels;
            return std::min(base * scalePercent / 100.0, kMaxPicturePixels);
        };
        QTextImageFormat format;
        format.setName(name);
        format.setWidth(shown(m_picture.goalWidthTwips, m_picture.widthPixels, image.width(), m_picture.scaleXPercent));
        format.setHeight(shown(m_picture.goalHeightTwips, m_picture.heightPixels, image.height(), m_picture.scaleYPercent));
        m_cursor.insertImage(format);
    }

    void Finish()
    {
        // Must precede the test below: inserting text opens a waiting paragraph and sets the count
        // to 0.
        FlushRun();
        // a paragraph mark at the end closes the last paragraph; it opens no new one
        if (m_pendingBreaks == 0)
            m_cursor.setBlockFormat(BlockFormat());
    }

    QStringView m_text;
    QTextCursor& m_cursor;
    qsizetype m_pos = 0;
    GroupState m_state;
    std::vector<GroupState> m_stack;
    bool m_ignorableNext = false;
    int m_fallbackLeft = 0;
    // 0 or 1: a paragraph mark that has been read but has opened no new paragraph yet
    int m_pendingBreaks = 0;

    QStringDecoder m_decoder;
    QByteArray m_bytes;  // \'xx bytes not decoded yet

    QString m_run;  // text of one format, not inserted yet
    CharState m_runChars;

    QHash<int, QString> m_fonts;
    int m_defaultFont = 0;
    // -1 until the first \f; a name without a number is dropped
    int m_fontNumber = -1;
    QString m_fontName;
    QList<QColor> m_colors;
    struct
    {
        int red = 0;
        int green = 0;
        int blue = 0;
    } m_color;
    bool m_colorGiven = false;
    Picture m_picture;
};

} // namespace

bool RtfReader::IsRtf(QStringView text)
{
    return text.trimmed().startsWith(QLatin1String("{\\rtf"));
}

void RtfReader::Read(const QString& text, QTextDocument& document)
{
    document.clear();
    QTextCursor cursor(&document);
    Insert(text, cursor);
}

void RtfReader::Insert(const QString& text, QTextCursor& cursor)
{
    // Makes the whole insertion a single undo step.
    cursor.beginEditBlock();
    if (IsRtf(text)) {
        Parser(text, cursor).Run();
    } else {
        QString plain = text;
        // "\r\n" goes first, or each would turn into two line ends.
        plain.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        cursor.insertText(plain, QTextCharFormat());
    }
    cursor.endEditBlock();
}

} // namespace platform::rtf
