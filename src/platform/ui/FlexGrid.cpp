#include "platform/ui/FlexGrid.h"

#include "platform/ui/Program.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiErrors.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>

namespace ui {

namespace {
Qt::Alignment qtAlignment(int a)
{
    Qt::Alignment h = Qt::AlignLeft;
    if (a >= flexAlignCenterTop && a <= flexAlignCenterBottom)
        h = Qt::AlignHCenter;
    else if (a >= flexAlignRightTop && a <= flexAlignRightBottom)
        h = Qt::AlignRight;
    Qt::Alignment v = Qt::AlignVCenter;
    if (a == flexAlignLeftTop || a == flexAlignCenterTop || a == flexAlignRightTop)
        v = Qt::AlignTop;
    else if (a == flexAlignLeftBottom || a == flexAlignCenterBottom || a == flexAlignRightBottom)
        v = Qt::AlignBottom;
    return h | v;
}
} // namespace

MSFlexGrid::MSFlexGrid(const ControlSite& site) : Control(site)
{
    table_ = new QTableWidget(2, 2, parentWidget());
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setDefaultSectionSize(PixelsFromTwips(960));
    table_->verticalHeader()->setDefaultSectionSize(PixelsFromTwips(240));
    alignments_.assign(2, flexAlignGeneral);
    foreColor_ = vbWindowText;
    backColor_ = vbWindowBackground;
    QObject::connect(table_, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        if (row < 0 || col < 0 || (row == row_ && col == col_))
            return;
        row_ = row;
        col_ = col;
        fire(RowColChange);
    });
    attach(table_);
    attachPart(table_->viewport());
    restyle();
}

void MSFlexGrid::checkRow(int row) const
{
    if (row < 0 || row >= table_->rowCount())
        raiseError(err::InvalidRow);
}

void MSFlexGrid::checkCol(int col) const
{
    if (col < 0 || col >= table_->columnCount())
        raiseError(err::InvalidCol);
}

// Fixed cells look like headings and cannot be selected.
void MSFlexGrid::restyle()
{
    const QBrush face = QApplication::palette().button();
    for (int r = 0; r < table_->rowCount(); ++r) {
        for (int c = 0; c < table_->columnCount(); ++c) {
            QTableWidgetItem* item = table_->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                table_->setItem(r, c, item);
            }
            const bool fixed = r < fixedRows_ || c < fixedCols_;
            item->setFlags(fixed ? Qt::ItemIsEnabled : (Qt::ItemIsEnabled | Qt::ItemIsSelectable));
            item->setBackground(fixed ? face : QBrush());
            const int a = c < static_cast<int>(alignments_.size()) ? alignments_[static_cast<size_t>(c)] : flexAlignGeneral;
            if (a == flexAlignGeneral) {
                bool number = false;
                item->text().toDouble(&number);
                item->setTextAlignment(qtAlignment(number ? flexAlignRightCenter : flexAlignLeftCenter));
            } else {
                item->setTextAlignment(qtAlignment(a));
            }
        }
    }
}

int MSFlexGrid::Rows() const { return table_->rowCount(); }

void MSFlexGrid::Rows(int rows)
{
    if (rows < fixedRows_ || rows < 0)
        raiseError(err::InvalidPropertyValue);
    table_->setRowCount(rows);
    if (row_ >= rows)
        row_ = std::max(0, rows - 1);
    restyle();
}

int MSFlexGrid::Cols() const { return table_->columnCount(); }

void MSFlexGrid::Cols(int cols)
{
    if (cols < fixedCols_ || cols < 0)
        raiseError(err::InvalidPropertyValue);
    table_->setColumnCount(cols);
    alignments_.resize(static_cast<size_t>(cols), flexAlignGeneral);
    if (col_ >= cols)
        col_ = std::max(0, cols - 1);
    restyle();
}

void MSFlexGrid::FixedRows(int rows)
{
    if (rows < 0 || (rows > 0 && rows >= Rows()))
        raiseError(err::InvalidPropertyValue);
    fixedRows_ = rows;
    restyle();
}

void MSFlexGrid::FixedCols(int cols)
{
    if (cols < 0 || (cols > 0 && cols >= Cols()))
        raiseError(err::InvalidPropertyValue);
    fixedCols_ = cols;
    restyle();
}

QString MSFlexGrid::TextMatrix(int row, int col) const
{
    checkRow(row);
    checkCol(col);
    const QTableWidgetItem* item = table_->item(row, col);
    return item ? item->text() : QString();
}

void MSFlexGrid::TextMatrix(int row, int col, const QString& text)
{
    checkRow(row);
    checkCol(col);
    QTableWidgetItem* item = table_->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        table_->setItem(row, col, item);
    }
    item->setText(text);
    if (alignments_[static_cast<size_t>(col)] == flexAlignGeneral) {
        bool number = false;
        text.toDouble(&number);
        item->setTextAlignment(qtAlignment(number ? flexAlignRightCenter : flexAlignLeftCenter));
    }
}

void MSFlexGrid::Row(int row)
{
    checkRow(row);
    row_ = row;
    if (row >= fixedRows_ && col_ >= fixedCols_)
        table_->setCurrentCell(row_, col_);
}

void MSFlexGrid::Col(int col)
{
    checkCol(col);
    col_ = col;
    if (row_ >= fixedRows_ && col >= fixedCols_)
        table_->setCurrentCell(row_, col_);
}

double MSFlexGrid::ColWidth(int col) const
{
    checkCol(col);
    return TwipsFromPixels(table_->columnWidth(col));
}

void MSFlexGrid::ColWidth(int col, double twips)
{
    checkCol(col);
    if (twips < 0)
        raiseError(err::InvalidPropertyValue);
    table_->setColumnWidth(col, PixelsFromTwips(twips));
}

double MSFlexGrid::RowHeight(int row) const
{
    checkRow(row);
    return TwipsFromPixels(table_->rowHeight(row));
}

void MSFlexGrid::RowHeight(int row, double twips)
{
    checkRow(row);
    if (twips < 0)
        raiseError(err::InvalidPropertyValue);
    table_->setRowHeight(row, PixelsFromTwips(twips));
}

int MSFlexGrid::ColAlignment(int col) const
{
    checkCol(col);
    return alignments_[static_cast<size_t>(col)];
}

void MSFlexGrid::ColAlignment(int col, int alignment)
{
    checkCol(col);
    if (alignment < flexAlignLeftTop || alignment > flexAlignGeneral)
        raiseError(err::InvalidPropertyValue);
    alignments_[static_cast<size_t>(col)] = alignment;
    restyle();
}

void MSFlexGrid::Clear()
{
    for (int r = 0; r < table_->rowCount(); ++r)
        for (int c = 0; c < table_->columnCount(); ++c)
            if (QTableWidgetItem* item = table_->item(r, c))
                item->setText(QString());
}

void MSFlexGrid::AddItem(const QString& item, int index)
{
    const int row = index < 0 ? table_->rowCount() : index;
    if (row > table_->rowCount())
        raiseError(err::InvalidRow);
    table_->insertRow(row);
    restyle();
    const QStringList cells = item.split(QLatin1Char('\t'));
    for (int c = 0; c < cells.size() && c < table_->columnCount(); ++c)
        TextMatrix(row, c, cells.at(c));
}

void MSFlexGrid::RemoveItem(int index)
{
    checkRow(index);
    if (index < fixedRows_)
        raiseError(err::InvalidRow);
    table_->removeRow(index);
}

void MSFlexGrid::copyFrom(const Control& other)
{
    Control::copyFrom(other);
    if (auto* o = dynamic_cast<const MSFlexGrid*>(&other)) {
        Rows(o->Rows());
        Cols(o->Cols());
        fixedRows_ = o->fixedRows_;
        fixedCols_ = o->fixedCols_;
        alignments_ = o->alignments_;
        restyle();
    }
}

} // namespace ui
