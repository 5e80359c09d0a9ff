/*
 * Builds the two-page Graphics dialog and turns it into one img element. A tab bar chooses which
 * of two stacked pages shows: the URL and positioning page, or the filters page, whose type,
 * strength and colour feed the style attribute. Find picks a file, puts its bare name into the URL
 * box and, for files DocumentRouting measures, reads the picture to fill width and height. Set
 * keeps the chosen filter colour in FilterColor; fields() reads it with every box, and OK passes
 * them all to generateGraphics and acceptAndInsert.
 */
#include "dialogs/ImageDialog.h"

#include "dialogs/DialogPickers.h"
#include "dialogs/ElementDialogParts.h"
#include "document/DocumentRouting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// setColor without a group sets every group, so the grey also holds while the box is disabled.
void setBase(QWidget* box, const QColor& color)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, color);
    box->setPalette(p);
}

} // namespace

ImageDialog::ImageDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Graphics"));
    auto* outer = new QVBoxLayout(this);

    pageTabBar = new QTabBar(this);
    pageTabBar->addTab(QStringLiteral("URL and Positioning"));
    pageTabBar->addTab(QStringLiteral("Microsoft Gradient Filters"));
    outer->addWidget(pageTabBar);

    QList<QWidget*> pages;
    // The page widgets come back in pages, in order, and are taken by index below.
    outer->addWidget(dialogs::stackedPages(this, 2, pages));
    urlPositioningPage = pages[0];
    filtersPage = pages[1];

    // ---- URL and Positioning
    auto* form = new QFormLayout(urlPositioningPage);
    mediaTypeCombo = new QComboBox;
    mediaTypeCombo->setEditable(true);
    mediaTypeCombo->addItems({QStringLiteral("dynsrc"), QStringLiteral("src"), QStringLiteral("vrml")});
    // Index 1 selects src, the GraphicsFields default; the box is editable, so any attribute name
    // can be typed.
    mediaTypeCombo->setCurrentIndex(1);
    form->addRow(QStringLiteral("Media Type"), mediaTypeCombo);

    urlEdit = new QLineEdit;
    findButton = new QPushButton(QStringLiteral("Find"));
    dialogs::addRowWithButton(form, QStringLiteral("URL"), urlEdit, findButton);
    // No default given, so Description starts empty.
    descriptionEdit = dialogs::addBox(form, "Description");

    auto* sizeRow = new QHBoxLayout;
    widthEdit = new QLineEdit;
    heightEdit = new QLineEdit;
    sizeRow->addWidget(widthEdit);
    sizeRow->addWidget(new QLabel(QStringLiteral("Height")));
    sizeRow->addWidget(heightEdit);
    form->addRow(QStringLiteral("Width"), sizeRow);

    auto* spaceRow = new QHBoxLayout;
    hspaceEdit = new QLineEdit;
    vspaceEdit = new QLineEdit;
    spaceRow->addWidget(hspaceEdit);
    spaceRow->addWidget(new QLabel(QStringLiteral("VSPACE")));
    spaceRow->addWidget(vspaceEdit);
    form->addRow(QStringLiteral("HSPACE"), spaceRow);

    borderCombo = dialogs::editableList(dialogs::numberItems(0, 9) + QStringList{QStringLiteral("10"), QStringLiteral("20")});
    form->addRow(QStringLiteral("Border"), borderCombo);
    alignmentCombo = dialogs::editableList({QStringLiteral("ABSBOTTOM"), QStringLiteral("ABSMIDDLE"),
                                            QStringLiteral("BASELINE"), QStringLiteral("BOTTOM"), QStringLiteral("LEFT"),
                                            QStringLiteral("MIDDLE"), QStringLiteral("RIGHT"), QStringLiteral("TEXTTOP"),
                                            QStringLiteral("TOP")});
    form->addRow(QStringLiteral("Alignment"), alignmentCombo);

    auto* mapRow = new QHBoxLayout;
    imageMapCheck = new QCheckBox(QStringLiteral("Image Map"));
    mapNameEdit = new QLineEdit;
    mapRow->addWidget(imageMapCheck);
    mapRow->addWidget(mapNameEdit);
    form->addRow(mapRow);

    auto* webTv = new QGroupBox(QStringLiteral("WebTV"));
    auto* webTvForm = new QFormLayout(webTv);
    webTvTransparencyCombo = dialogs::editableList(dialogs::numberItems(0, 100, 10));
    webTvForm->addRow(QStringLiteral("Transparency"), webTvTransparencyCombo);
    // The WebTV group sits on the first page, inside its form.
    form->addRow(webTv);

    // ---- filters
    auto* filters = new QFormLayout(filtersPage);
    filterTypeCombo = new QComboBox;
    filterTypeCombo->addItems(graphicsFilterTypes());
    // -1 leaves no filter chosen: currentText is empty, filterStyle matches nothing and no style
    // attribute is written.
    filterTypeCombo->setCurrentIndex(-1);
    filters->addRow(QStringLiteral("Filter Type"), filterTypeCombo);
    auto* colorRow = new QHBoxLayout;
    filterColorLabel = new QLabel;
    filterColorLabel->setMinimumSize(40, 20);
    filterColorLabel->setFrameShape(QFrame::Box);
    // The label serves only as a colour swatch; autoFillBackground lets the Window colour set by
    // Set paint it.
    filterColorLabel->setAutoFillBackground(true);
    setFilterColorButton = new QPushButton(QStringLiteral("Set"));
    colorRow->addWidget(filterColorLabel);
    colorRow->addWidget(setFilterColorButton);
    colorRow->addWidget(new QLabel(QStringLiteral("Needed For Mask Filter")));
    filters->addRow(QStringLiteral("Filter Color"), colorRow);
    auto* strengthRow = new QHBoxLayout;
    strengthEdit = new QLineEdit;
    strengthRow->addWidget(strengthEdit);
    strengthRow->addWidget(new QLabel(QStringLiteral("Needed For: Alpha Filter - Opacity\nBlur Filter - Pixel Displacement")));
    filters->addRow(QStringLiteral("Strength"), strengthRow);

    // Hidden holder for the picture Find loads; the user sees only its size, through the width and
    // height boxes.
    pictureLabel = new QLabel(this);
    pictureLabel->hide();

    outer->addLayout(dialogs::okCancelRow(okButton, cancelButton, this));

    // The handler reads currentIndex itself rather than the index the signal carries.
    connect(pageTabBar, &QTabBar::currentChanged, this, &ImageDialog::onPageTabClicked);
    connect(imageMapCheck, &QCheckBox::toggled, this, &ImageDialog::onImageMapCheckClicked);
    connect(findButton, &QPushButton::clicked, this, &ImageDialog::onFindClicked);
    connect(setFilterColorButton, &QPushButton::clicked, this, &ImageDialog::onSetFilterColorClicked);
    connect(okButton, &QPushButton::clicked, this, &ImageDialog::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &ImageDialog::onCancelClicked);

    // Only the first page shows at start, matching tab 0; the map-name box is then greyed to match
    // the unticked Image Map check.
    filtersPage->hide();
    onImageMapCheckClicked();
}

void ImageDialog::onPageTabClicked()
{
    dialogs::showOnlyPage({urlPositioningPage, filtersPage}, pageTabBar->currentIndex());
}

void ImageDialog::onImageMapCheckClicked()
{
    const bool on = imageMapCheck->isChecked();
    mapNameEdit->setEnabled(on);
    setBase(mapNameEdit, on ? QColor(255, 255, 255) : QColor(192, 192, 192));
}

void ImageDialog::onFindClicked()
{
    const std::optional<QString> path = dialogs::pickFile(QStringLiteral("All Files|*.*"));
    // A cancelled pick leaves every box as it was.
    if (!path)
        return;
    // Only the file name goes into the URL, e.g. /site/img/logo.gif becomes logo.gif.
    urlEdit->setText(QFileInfo(*path).fileName());
    // Files DocumentRouting does not measure keep whatever width and height were already in the
    // boxes.
    if (!DocumentRouting::measuresImage(*path))
        return;
    QImageReader reader(*path);
    const QImage picture = reader.read();
    // An unreadable file also leaves the size boxes alone, though the URL has already changed.
    if (picture.isNull())
        return;
    pictureLabel->setPixmap(QPixmap::fromImage(picture));
    // Pixel size of the decoded image, e.g. a 320 by 200 picture writes 320 and 200.
    widthEdit->setText(QString::number(picture.width()));
    heightEdit->setText(QString::number(picture.height()));
}

void ImageDialog::onSetFilterColorClicked()
{
    const std::optional<QString> color = dialogs::pickColor();
    if (!color)
        return;
    QPalette p = filterColorLabel->palette();
    // The picker's text sets the swatch and is also stored for the markup, e.g. #00FF00 shows
    // green and gives filter:Mask(color=#00FF00).
    p.setColor(QPalette::Window, QColor(*color));
    filterColorLabel->setPalette(p);
    FilterColor = *color;
}

// Both pages are read whether or not the filters page was ever shown.
GraphicsFields ImageDialog::fields() const
{
    GraphicsFields f;
    f.mediaType = mediaTypeCombo->currentText();
    f.url = urlEdit->text();
    f.description = descriptionEdit->text();
    f.width = widthEdit->text();
    f.height = heightEdit->text();
    f.hspace = hspaceEdit->text();
    f.vspace = vspaceEdit->text();
    f.border = borderCombo->currentText();
    f.alignment = alignmentCombo->currentText();
    f.transparency = webTvTransparencyCombo->currentText();
    // The map name is read even while its box is disabled.
    f.imageMap = imageMapCheck->isChecked();
    f.mapName = mapNameEdit->text();
    f.filterType = filterTypeCombo->currentText();
    f.strength = strengthEdit->text();
    // The last colour chosen with Set, kept for as long as this dialog exists.
    f.filterColor = FilterColor;
    return f;
}

// Built from both pages at the moment OK is pressed.
void ImageDialog::onOkClicked()
{
    dialogs::acceptAndInsert(this, generateGraphics(fields()));
}

void ImageDialog::onCancelClicked()
{
    // Nothing is inserted.
    reject();
}
