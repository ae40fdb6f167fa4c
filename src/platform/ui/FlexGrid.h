#pragma once

#include "platform/ui/Control.h"

class QTableWidget;

namespace ui {

// Cell alignment.
constexpr int flexAlignLeftTop = 0;
constexpr int flexAlignLeftCenter = 1;
constexpr int flexAlignLeftBottom = 2;
constexpr int flexAlignCenterTop = 3;
constexpr int flexAlignCenterCenter = 4;
constexpr int flexAlignCenterBottom = 5;
constexpr int flexAlignRightTop = 6;
constexpr int flexAlignRightCenter = 7;
constexpr int flexAlignRightBottom = 8;
constexpr int flexAlignGeneral = 9;

// A grid of text cells with fixed (heading) rows and columns, rows and columns from 0.
// A row or column outside the grid is error 30009 or 30010.
class MSFlexGrid : public Control {
public:
    explicit MSFlexGrid(const ControlSite& site);
    QString TypeName() const override { return QStringLiteral("MSFlexGrid"); }
    int Rows() const;
    void Rows(int rows);
    int Cols() const;
    void Cols(int cols);
    int FixedRows() const { return fixedRows_; }
    void FixedRows(int rows);
    int FixedCols() const { return fixedCols_; }
    void FixedCols(int cols);
    QString TextMatrix(int row, int col) const;
    void TextMatrix(int row, int col, const QString& text);
    // The current cell.
    int Row() const { return row_; }
    void Row(int row);
    int Col() const { return col_; }
    void Col(int col);
    QString Text() const { return TextMatrix(row_, col_); }
    void Text(const QString& text) { TextMatrix(row_, col_, text); }
    double ColWidth(int col) const;
    void ColWidth(int col, double twips);
    double RowHeight(int row) const;
    void RowHeight(int row, double twips);
    int ColAlignment(int col) const;
    void ColAlignment(int col, int alignment);
    // Clears every cell's text, the fixed ones too.
    void Clear();
    // A row from a text with the cells separated by tabs.
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void copyFrom(const Control& other) override;

    std::function<void()> RowColChange;

    QTableWidget* table() const { return table_; }

private:
    void checkRow(int row) const;
    void checkCol(int col) const;
    void restyle();
    QTableWidget* table_;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1;
    int col_ = 1;
    std::vector<int> alignments_;
};

} // namespace ui
