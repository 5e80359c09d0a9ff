/*
 * Builds the image dialog on two tab pages. The first holds source, size, spacing, border,
 * alignment, image map and WebTV transparency; the second holds a filter type, colour and
 * strength. The tab bar only switches which page widget is visible, so both pages stay alive and
 * fields() reads all their boxes whichever page is showing. Find puts the chosen file's bare name
 * in the URL box and, for files that DocumentRouting reports as measurable images, loads the
 * picture to fill width and height. Set keeps the chosen colour as text in FilterColor and paints
 * Label12 with it. OK hands everything to generateGraphics and inserts the result.
 */
#include "dialogs/frmGraphics.h"

#include "dialogs/DialogPickers.h"
#include "dialogs/ElementDialogParts.h"
#include "platform/DocumentRouting.h"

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

// Changes only the Base role, the background behind editable text, and leaves the rest of the
// widget's palette as it was.
void setBase(QWidget* box, const QColor& color)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, color);
    box->setPalette(p);
}

} // namespace

frmGraphics::frmGraphics(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Graphics"));
    auto* outer = new QVBoxLayout(this);

    TabStrip1 = new QTabBar(this);
    TabStrip1->addTab(QStringLiteral("URL and Positioning"));
    TabStrip1->addTab(QStringLiteral("Microsoft Gradient Filters"));
    outer->addWidget(TabStrip1);

    QList<QWidget*> pages;
    // stackedPages fills pages with the two page widgets, and the indexes 0 and 1 below rely on
    // that count.
    outer->addWidget(dialogs::stackedPages(this, 2, pages));
    Picture1 = pages[0];
    Picture2 = pages[1];

    // ---- URL and Positioning
    auto* form = new QFormLayout(Picture1);
    Combo2 = new QComboBox;
    Combo2->setEditable(true);
    Combo2->addItems({QStringLiteral("dynsrc"), QStringLiteral("src"), QStringLiteral("vrml")});
    // Index 1 is "src", so the source attribute defaults to src while dynsrc and vrml stay one
    // pick away.
    Combo2->setCurrentIndex(1);
    form->addRow(QStringLiteral("Media Type"), Combo2);

    Text1 = new QLineEdit;
    Command4 = new QPushButton(QStringLiteral("Find"));
    dialogs::addRowWithButton(form, QStringLiteral("URL"), Text1, Command4);
    Text7 = dialogs::addBox(form, "Description");

    auto* sizeRow = new QHBoxLayout;
    Text3 = new QLineEdit;
    Text2 = new QLineEdit;
    sizeRow->addWidget(Text3);
    sizeRow->addWidget(new QLabel(QStringLiteral("Height")));
    sizeRow->addWidget(Text2);
    form->addRow(QStringLiteral("Width"), sizeRow);

    auto* spaceRow = new QHBoxLayout;
    Text4 = new QLineEdit;
    Text5 = new QLineEdit;
    spaceRow->addWidget(Text4);
    spaceRow->addWidget(new QLabel(QStringLiteral("VSPACE")));
    spaceRow->addWidget(Text5);
    form->addRow(QStringLiteral("HSPACE"), spaceRow);

    // Border offers the numbers from numberItems(0, 9) and then 10 and 20, and any other value can
    // still be typed.
    Combo3 = dialogs::editableList(dialogs::numberItems(0, 9) + QStringList{QStringLiteral("10"), QStringLiteral("20")});
    form->addRow(QStringLiteral("Border"), Combo3);
    Combo1 = dialogs::editableList({QStringLiteral("ABSBOTTOM"), QStringLiteral("ABSMIDDLE"), QStringLiteral("BASELINE"),
                           QStringLiteral("BOTTOM"), QStringLiteral("LEFT"), QStringLiteral("MIDDLE"),
                           QStringLiteral("RIGHT"), QStringLiteral("TEXTTOP"), QStringLiteral("TOP")});
    form->addRow(QStringLiteral("Alignment"), Combo1);

    auto* mapRow = new QHBoxLayout;
    Check1 = new QCheckBox(QStringLiteral("Image Map"));
    Text8 = new QLineEdit;
    mapRow->addWidget(Check1);
    mapRow->addWidget(Text8);
    form->addRow(mapRow);

    auto* webTv = new QGroupBox(QStringLiteral("WebTV"));
    auto* webTvForm = new QFormLayout(webTv);
    cboTVTrans = dialogs::editableList(dialogs::numberItems(0, 100, 10));
    webTvForm->addRow(QStringLiteral("Transparency"), cboTVTrans);
    form->addRow(webTv);

    // ---- filters
    auto* filters = new QFormLayout(Picture2);
    Combo4 = new QComboBox;
    // Filter Type cannot be typed into; index -1 leaves it empty, so fields() reports no filter
    // until one is picked.
    Combo4->addItems(graphicsFilterTypes());
    Combo4->setCurrentIndex(-1);
    filters->addRow(QStringLiteral("Filter Type"), Combo4);
    auto* colorRow = new QHBoxLayout;
    Label12 = new QLabel;
    Label12->setMinimumSize(40, 20);
    Label12->setFrameShape(QFrame::Box);
    // Auto-fill makes the label paint its Window colour, which Command3_Click sets to show the
    // chosen filter colour.
    Label12->setAutoFillBackground(true);
    Command3 = new QPushButton(QStringLiteral("Set"));
    colorRow->addWidget(Label12);
    colorRow->addWidget(Command3);
    colorRow->addWidget(new QLabel(QStringLiteral("Needed For Mask Filter")));
    filters->addRow(QStringLiteral("Filter Color"), colorRow);
    auto* strengthRow = new QHBoxLayout;
    Text6 = new QLineEdit;
    strengthRow->addWidget(Text6);
    strengthRow->addWidget(new QLabel(QStringLiteral("Needed For: Alpha Filter - Opacity\nBlur Filter - Pixel Displacement")));
    filters->addRow(QStringLiteral("Strength"), strengthRow);

    // The label stays hidden and only holds the pixmap that Command4_Click loads to measure the
    // picture.
    imgTest = new QLabel(this);
    imgTest->hide();

    outer->addLayout(dialogs::okCancelRow(Command1, Command2, this));

    connect(TabStrip1, &QTabBar::currentChanged, this, &frmGraphics::TabStrip1_Click);
    connect(Check1, &QCheckBox::toggled, this, &frmGraphics::Check1_Click);
    connect(Command4, &QPushButton::clicked, this, &frmGraphics::Command4_Click);
    connect(Command3, &QPushButton::clicked, this, &frmGraphics::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &frmGraphics::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmGraphics::Command2_Click);

    // Only the first page shows at the start, matching the tab bar's first tab.
    Picture2->hide();
    // toggled fires only on a change, so this call puts the map name box's enabled state and
    // colour in step with the unchecked box.
    Check1_Click();
}

void frmGraphics::TabStrip1_Click()
{
    dialogs::showOnlyPage({Picture1, Picture2}, TabStrip1->currentIndex());
}

void frmGraphics::Check1_Click()
{
    const bool on = Check1->isChecked();
    Text8->setEnabled(on);
    // An enabled map name box gets a white base and a disabled one gets grey (192, 192, 192), so
    // its state shows even when it is empty.
    setBase(Text8, on ? QColor(255, 255, 255) : QColor(192, 192, 192));
}

void frmGraphics::Command4_Click()
{
    // The filter uses description|pattern pairs, so any file can be picked, not only images.
    const std::optional<QString> path = dialogs::pickFile(QStringLiteral("All Files|*.*"));
    if (!path)
        return;
    // Only the file name goes in the URL: picking "C:/site/img/logo.gif" writes "logo.gif".
    Text1->setText(QFileInfo(*path).fileName());
    // The name is kept even when the file is not a measurable image or fails to load, and width
    // and height then keep whatever they held.
    if (!DocumentRouting::measuresImage(*path))
        return;
    QImageReader reader(*path);
    // read() gives a null image on any failure, which the next check turns into an early return.
    const QImage picture = reader.read();
    if (picture.isNull())
        return;
    imgTest->setPixmap(QPixmap::fromImage(picture));
    Text3->setText(QString::number(picture.width()));
    Text2->setText(QString::number(picture.height()));
}

void frmGraphics::Command3_Click()
{
    const std::optional<QString> color = dialogs::pickColor();
    if (!color)
        return;
    QPalette p = Label12->palette();
    // QColor parses the "#RRGGBB" text that pickColor returned.
    p.setColor(QPalette::Window, QColor(*color));
    Label12->setPalette(p);
    // The text is kept because fields() reports the colour as text.
    FilterColor = *color;
}

GraphicsFields frmGraphics::fields() const
{
    GraphicsFields f;
    f.mediaType = Combo2->currentText();
    f.url = Text1->text();
    f.description = Text7->text();
    f.width = Text3->text();
    f.height = Text2->text();
    f.hspace = Text4->text();
    f.vspace = Text5->text();
    f.border = Combo3->currentText();
    f.alignment = Combo1->currentText();
    f.transparency = cboTVTrans->currentText();
    f.imageMap = Check1->isChecked();
    f.mapName = Text8->text();
    f.filterType = Combo4->currentText();
    f.strength = Text6->text();
    // FilterColor stays empty until Set is used, so without it the generator receives an empty
    // colour.
    f.filterColor = FilterColor;
    return f;
}

void frmGraphics::Command1_Click()
{
    dialogs::acceptAndInsert(this, generateGraphics(fields()));
}

void frmGraphics::Command2_Click()
{
    // Cancel here closes with reject() alone and does not move focus to the editor.
    reject();
}
