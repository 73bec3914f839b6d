#pragma once
// The currency box: holds three-letter codes, draws each entry as
// "code - description" and opens a list five times as wide as itself so
// the descriptions fit.

#include <QComboBox>
#include <QStyledItemDelegate>

class TCurrencyDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // "USD - United States Dollar"; the code alone when it has no description.
    static QString EntryText(const QString& code);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

class TCurrencyBox : public QComboBox {
public:
    explicit TCurrencyBox(QWidget* parent = nullptr);
    void showPopup() override;

protected:
    // The closed box shows its entry the way the list does.
    void paintEvent(QPaintEvent* event) override;
};
