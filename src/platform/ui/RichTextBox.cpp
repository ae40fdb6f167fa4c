#include "platform/ui/RichTextBox.h"

#include "platform/ui/UiErrors.h"

#include "platform/vb/Cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextEdit>

namespace ui {

QString RtfToText(const QByteArray& rtf)
{
    QString out;
    // Destinations whose text is not part of the document.
    static const QByteArray skipped[] = {"fonttbl", "colortbl", "stylesheet", "info", "pict", "header",
                                         "footer", "themedata", "colorschememapping", "latentstyles",
                                         "datastore", "xmlnstbl", "listtable", "listoverridetable",
                                         "rsidtbl", "generator", "mmathPr"};
    std::vector<bool> skipStack{false};
    int ucSkip = 1;
    int pendingSkip = 0;
    const int n = static_cast<int>(rtf.size());
    for (int i = 0; i < n; ++i) {
        const char c = rtf.at(i);
        const bool skipping = skipStack.back();
        if (c == '{') {
            skipStack.push_back(skipping);
        } else if (c == '}') {
            if (skipStack.size() > 1)
                skipStack.pop_back();
        } else if (c == '\\') {
            if (i + 1 >= n)
                break;
            const char next = rtf.at(i + 1);
            if (next == '\\' || next == '{' || next == '}') {
                if (!skipping)
                    out += QLatin1Char(next);
                ++i;
            } else if (next == '\'') {
                if (i + 3 < n && !skipping && pendingSkip == 0) {
                    bool ok = false;
                    const int code = rtf.mid(i + 2, 2).toInt(&ok, 16);
                    if (ok)
                        out += vb::Cp1252ToChar(static_cast<quint8>(code));
                } else if (pendingSkip > 0) {
                    --pendingSkip;
                }
                i += 3;
            } else if (next == '*') {
                skipStack.back() = true;
                ++i;
            } else if (next == '~') {
                if (!skipping)
                    out += QChar(0xA0);
                ++i;
            } else if (next == '\r' || next == '\n') {
                if (!skipping)
                    out += QLatin1Char('\n');
                ++i;
            } else {
                int j = i + 1;
                while (j < n && std::isalpha(static_cast<unsigned char>(rtf.at(j))))
                    ++j;
                const QByteArray word = rtf.mid(i + 1, j - i - 1);
                int k = j;
                if (k < n && (rtf.at(k) == '-' || std::isdigit(static_cast<unsigned char>(rtf.at(k))))) {
                    ++k;
                    while (k < n && std::isdigit(static_cast<unsigned char>(rtf.at(k))))
                        ++k;
                }
                const QByteArray param = rtf.mid(j, k - j);
                if (k < n && rtf.at(k) == ' ')
                    ++k;
                i = k - 1;
                for (const QByteArray& s : skipped)
                    if (word == s)
                        skipStack.back() = true;
                if (skipStack.back())
                    continue;
                if (word == "par" || word == "line")
                    out += QLatin1Char('\n');
                else if (word == "tab")
                    out += QLatin1Char('\t');
                else if (word == "uc")
                    ucSkip = param.toInt();
                else if (word == "u") {
                    int code = param.toInt();
                    if (code < 0)
                        code += 65536;
                    out += QChar(static_cast<char16_t>(code));
                    pendingSkip = ucSkip;
                }
            }
        } else if (c == '\r' || c == '\n') {
            continue;
        } else if (!skipping) {
            if (pendingSkip > 0) {
                --pendingSkip;
                continue;
            }
            out += vb::Cp1252ToChar(static_cast<quint8>(c));
        }
    }
    while (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}

RichTextBox::RichTextBox(const ControlSite& site) : Control(site)
{
    edit_ = new QTextEdit(parentWidget());
    edit_->setAcceptRichText(true);
    edit_->setTabChangesFocus(true);
    foreColor_ = vbWindowText;
    backColor_ = vbWindowBackground;
    QObject::connect(edit_, &QTextEdit::textChanged, this, [this] { raiseChange(); });
    attach(edit_);
    attachPart(edit_->viewport());
}

QString RichTextBox::Text() const { return edit_->toPlainText(); }

void RichTextBox::Text(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    edit_->setPlainText(t);
}

QString RichTextBox::TextHTML() const { return edit_->toHtml(); }
void RichTextBox::TextHTML(const QString& html) { edit_->setHtml(html); }

int RichTextBox::SelStart() const { return edit_->textCursor().selectionStart(); }

void RichTextBox::SelStart(int start)
{
    if (start < 0)
        raiseError(err::InvalidPropertyValue);
    QTextCursor c = edit_->textCursor();
    c.setPosition(std::min<int>(start, static_cast<int>(Text().size())));
    edit_->setTextCursor(c);
}

int RichTextBox::SelLength() const
{
    const QTextCursor c = edit_->textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void RichTextBox::SelLength(int length)
{
    if (length < 0)
        raiseError(err::InvalidPropertyValue);
    QTextCursor c = edit_->textCursor();
    const int start = c.selectionStart();
    c.setPosition(start);
    c.setPosition(std::min<int>(start + length, static_cast<int>(Text().size())), QTextCursor::KeepAnchor);
    edit_->setTextCursor(c);
}

QString RichTextBox::SelText() const
{
    return edit_->textCursor().selectedText().replace(QChar(0x2029), QLatin1Char('\n'));
}

void RichTextBox::SelText(const QString& text) { edit_->textCursor().insertText(text); }

namespace {
template <class F>
void mergeSelection(QTextEdit* edit, F apply)
{
    QTextCharFormat f;
    apply(f);
    QTextCursor c = edit->textCursor();
    c.mergeCharFormat(f);
    edit->mergeCurrentCharFormat(f);
}
} // namespace

long RichTextBox::SelColor() const { return VbFromColor(edit_->textCursor().charFormat().foreground().color()); }
void RichTextBox::SelColor(long color)
{
    mergeSelection(edit_, [&](QTextCharFormat& f) { f.setForeground(ColorFromVb(color)); });
}

bool RichTextBox::SelBold() const { return edit_->textCursor().charFormat().fontWeight() >= QFont::Bold; }
void RichTextBox::SelBold(bool on)
{
    mergeSelection(edit_, [&](QTextCharFormat& f) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
}

bool RichTextBox::SelItalic() const { return edit_->textCursor().charFormat().fontItalic(); }
void RichTextBox::SelItalic(bool on)
{
    mergeSelection(edit_, [&](QTextCharFormat& f) { f.setFontItalic(on); });
}

bool RichTextBox::SelUnderline() const { return edit_->textCursor().charFormat().fontUnderline(); }
void RichTextBox::SelUnderline(bool on)
{
    mergeSelection(edit_, [&](QTextCharFormat& f) { f.setFontUnderline(on); });
}

double RichTextBox::SelFontSize() const
{
    const double size = edit_->textCursor().charFormat().fontPointSize();
    return size > 0 ? size : edit_->font().pointSizeF();
}

void RichTextBox::SelFontSize(double points)
{
    if (points <= 0)
        raiseError(err::InvalidPropertyValue);
    mergeSelection(edit_, [&](QTextCharFormat& f) { f.setFontPointSize(points); });
}

QString RichTextBox::SelFontName() const
{
    const QStringList families = edit_->textCursor().charFormat().fontFamilies().toStringList();
    return families.isEmpty() ? edit_->font().family() : families.first();
}

void RichTextBox::SelFontName(const QString& family)
{
    mergeSelection(edit_, [&](QTextCharFormat& f) { f.setFontFamilies({family}); });
}

void RichTextBox::Locked(bool on)
{
    locked_ = on;
    edit_->setReadOnly(on);
}

void RichTextBox::LoadFile(const QString& path, int type)
{
    QFile file(path);
    if (!QFileInfo::exists(path))
        raiseError(err::FileNotFound);
    if (!file.open(QIODevice::ReadOnly))
        raiseError(err::PathNotFound);
    const QByteArray bytes = file.readAll();
    if (type == rtfRTF && bytes.startsWith("{\\rtf"))
        Text(RtfToText(bytes));
    else
        Text(vb::DecodeCp1252(bytes));
}

void RichTextBox::SaveFile(const QString& path, int)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        raiseError(err::PathNotFound);
    QString text = Text();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    file.write(vb::EncodeCp1252(text));
}

} // namespace ui
