#pragma once

#include "platform/ui/Control.h"

class QTextEdit;

namespace ui {

// LoadFile / SaveFile types.
constexpr int rtfRTF = 0;
constexpr int rtfText = 1;

// A rich-text box: plain Text, and the format of the selection (SelColor, SelBold...).
class RichTextBox : public Control {
public:
    explicit RichTextBox(const ControlSite& site);
    QString TypeName() const override { return QStringLiteral("RichTextBox"); }
    QString Text() const;
    void Text(const QString& text);
    // The content as HTML (Qt has no RTF writer); set accepts HTML or plain text.
    QString TextHTML() const;
    void TextHTML(const QString& html);
    int SelStart() const;
    void SelStart(int start);
    int SelLength() const;
    void SelLength(int length);
    QString SelText() const;
    void SelText(const QString& text);
    long SelColor() const;
    void SelColor(long color);
    bool SelBold() const;
    void SelBold(bool on);
    bool SelItalic() const;
    void SelItalic(bool on);
    bool SelUnderline() const;
    void SelUnderline(bool on);
    double SelFontSize() const;
    void SelFontSize(double points);
    QString SelFontName() const;
    void SelFontName(const QString& family);
    bool Locked() const { return locked_; }
    void Locked(bool on);
    // An RTF file shows its text (its formatting is not read); any other file is read as text
    // in Windows-1252. A missing file is error 53.
    void LoadFile(const QString& path, int type = rtfRTF);
    // Writes the text in Windows-1252.
    void SaveFile(const QString& path, int type = rtfText);
    bool wantsEnter() const override { return true; }

    QTextEdit* textEdit() const { return edit_; }

private:
    QTextEdit* edit_;
    bool locked_ = false;
};

// The text of an RTF document without its control words and groups.
QString RtfToText(const QByteArray& rtf);

} // namespace ui
