/*
 * Shows each currency code with its description, both in the drop-down list and in the closed box,
 * while the items themselves hold only codes. The delegate rewrites each list entry's text at
 * paint time, and paintEvent does the same for the current item. currentText therefore still
 * returns the bare code.
 */
#include "ui/currencybox.h"

#include "support/currencylist.h"

#include <QAbstractItemView>
#include <QStylePainter>

QString TCurrencyDelegate::EntryText(const QString& code)
{
    const QString description = TCurrencyList::GetDescription(code);
    // A code without a description is shown alone; otherwise the entry is the code, " - " and the
    // description.
    return description.isEmpty() ? code : code + QStringLiteral(" - ") + description;
}

void TCurrencyDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = EntryText(index.data(Qt::DisplayRole).toString());
}

TCurrencyBox::TCurrencyBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new TCurrencyDelegate(this));
    addItems(TCurrencyList::BoxEntries());
    // The box starts on the first entry of BoxEntries.
    setCurrentIndex(0);
}

void TCurrencyBox::showPopup()
{
    // The popup is five times the box's width so that long descriptions fit.
    view()->setMinimumWidth(width() * 5);
    QComboBox::showPopup();
}

void TCurrencyBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Only the drawn text changes; the stored item stays the bare code.
    option.currentText = TCurrencyDelegate::EntryText(currentText());
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
