#include "ui/aboutbox.h"

#include "buildconfig.h"
#include "i18n/texttable.h"
#include "i18n/translatoraccess.h"
#include "support/myapp.h"
#include "support/sharedops.h"

#include <QApplication>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

const QString kMakerName = QStringLiteral("Orvanta");

// The box's keys in its language-file section.
constexpr quint16 kTitleKey = 33001;
constexpr quint16 kVersionKey = 33002;   // "%s": the version
constexpr quint16 kOKKey = 33003;

// The box is at least as large as it always was.
constexpr QSize kSmallestSize(334, 190);

// Returns a label owned by parent whose link opens target through ShellOpen. Text and target are
// HTML-escaped, so an address containing '&' or '<' is shown as written.
QLabel* linkLabel(const QString& text, const QString& target, QWidget* parent)
{
    // Underlined only while hovered: the style sheet's :hover does that.
    auto* label = new QLabel(parent);
    label->setText(QStringLiteral("<a style=\"color:#0000ff; font-weight:bold; text-decoration:none\" href=\"%1\">%2</a>")
                       .arg(target.toHtmlEscaped(), text.toHtmlEscaped()));
    label->setCursor(Qt::PointingHandCursor);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    QObject::connect(label, &QLabel::linkActivated, label, [](const QString& link) { ShellOpen(link); });
    // On hover the whole text is rebuilt with an underline. When the pointer leaves, Qt reports an
    // empty link and the underline is removed again.
    QObject::connect(label, &QLabel::linkHovered, label, [label, text, target](const QString& link) {
        const QString decoration = link.isEmpty() ? QStringLiteral("none") : QStringLiteral("underline");
        label->setText(QStringLiteral("<a style=\"color:#0000ff; font-weight:bold; text-decoration:%3\" href=\"%1\">%2</a>")
                           .arg(target.toHtmlEscaped(), text.toHtmlEscaped(), decoration));
    });
    return label;
}

}  // namespace

TfmAbout::TfmAbout(const QString& ProductName, const QString& ProductVersion, const QString& ProductURL,
                   int FirstYear, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfmAbout"));
    // Defaults are added before ReadSection, so any key the language file lacks keeps its English
    // text.
    TTextTable texts;
    texts.Add(kTitleKey, QStringLiteral("About"));
    texts.Add(kVersionKey, QStringLiteral("Version %s"));
    texts.Add(kOKKey, QStringLiteral("OK"));
    texts.ReadSection(Translator(), QStringLiteral("TfmAbout"));
    setWindowTitle(texts.Text(kTitleKey));

    auto* icon = new QLabel(this);
    // Uses a standard style icon when the application has set no window icon.
    const QIcon appIcon = QApplication::windowIcon().isNull()
                              ? style()->standardIcon(QStyle::SP_ComputerIcon) : QApplication::windowIcon();
    icon->setPixmap(appIcon.pixmap(48, 48));
    auto* name = new QLabel(ProductName, this);
    name->setObjectName(QStringLiteral("laProductName"));
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    auto* version = new QLabel(FillPlaceholder(texts.Text(kVersionKey), ProductVersion), this);
    version->setObjectName(QStringLiteral("laVersion"));
    // The label shows the bare address, but the link opens it with the version appended as a
    // query, as in address?version=2.1.
    auto* product = linkLabel(ProductURL, ProductURL + QStringLiteral("?version=") + ProductVersion, this);
    product->setObjectName(QStringLiteral("laProductURL"));
    const QString makerURL = QStringLiteral(BRISVEL_WEB_HOST "/");
    auto* maker = linkLabel(makerURL, makerURL, this);
    maker->setObjectName(QStringLiteral("laMakerURL"));
    // The end year comes from the clock at the moment the box is built.
    auto* years = new QLabel(PublicationText(FirstYear, QDate::currentDate().year()), this);
    years->setObjectName(QStringLiteral("laYears"));
    auto* ok = new QPushButton(texts.Text(kOKKey), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    // The icon spans rows 0 to 2, beside the name, version and product link.
    layout->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(name, 0, 1);
    layout->addWidget(version, 1, 1);
    layout->addWidget(product, 2, 1);
    layout->addWidget(maker, 3, 1);
    layout->addWidget(years, 4, 1);
    layout->addWidget(ok, 5, 1, Qt::AlignRight);
    // Longer words of a language or a longer address widen it; it never
    // cuts a line.
    setFixedSize(kSmallestSize.expandedTo(layout->totalMinimumSize()));
}

void TfmAbout::ShowForm(const QString& ProductName, const QString& ProductVersion, const QString& ProductURL,
                        int FirstYear, QWidget* parent)
{
    // The box lives on the stack, so it is destroyed as soon as exec returns.
    TfmAbout box(ProductName, ProductVersion, ProductURL, FirstYear, parent);
    box.exec();
}

QString TfmAbout::PublicationText(int FirstYear, int currentYear)
{
    // Example: 2008 and 2024 give "2008-2024", while equal years give the single year.
    const QString years = FirstYear == currentYear ? QString::number(FirstYear)
                                                   : QStringLiteral("%1-%2").arg(FirstYear).arg(currentYear);
    return QStringLiteral("Copyright \u00a9 ") + years + QStringLiteral(" ") + kMakerName;
}
