/*
 * Gives the application its appearance: a Fusion-based style, a light palette, the font, the icon
 * and Qt's translated texts. applyLook() installs these once for the whole application, while the
 * functions after it change or measure single widgets. The style draws its own message box icons
 * and keeps finished pictures of line edit frames in Qt's pixmap cache. Backdrops work beside the
 * style, through an event filter on the widget.
 */
#include "forms/look.h"

#include "forms/tip.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>
#include <QWidget>

// Resources in a static library must be asked for, and from outside any namespace.
static void loadPictures()
{
    Q_INIT_RESOURCE(image);
}

namespace forms {
namespace {

// In pixels rather than points, so the size does not follow the screen's dots per inch.
constexpr int fontPixels = 14;

// Painted rather than put into the palette: over a textured palette, Fusion draws every frame nearly black.
class Backdrop : public QObject
{
public:
    // The widget is the parent, so the filter is deleted together with it and needs no other
    // owner.
    Backdrop(QWidget *widget, const QPixmap &tile)
        : QObject(widget)
        , m_tile(tile)
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter runs before the widget's own painting, which then draws over the tiles. The
        // painter is a temporary that ends with this statement, because a widget can have only one
        // active painter at a time.
        if (event->type() == QEvent::Paint)
            QPainter(static_cast<QWidget *>(watched))
                .fillRect(static_cast<QPaintEvent *>(event)->rect(), m_tile);
        // Passes the event on; returning true would keep the widget from painting itself.
        return false;
    }

private:
    QBrush m_tile;
};

QIcon badge(const QColor &colour, const QString &sign)
{
    QPixmap picture(96, 96);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Leaves 8 pixels free on each side, so the disc is 80 pixels across.
    painter.drawEllipse(picture.rect().adjusted(8, 8, -8, -8));

    QFont font(fontFamilies());
    font.setPixelSize(64);
    font.setBold(true);
    QPainterPath shape;
    shape.addText({}, font, sign);
    // Centred by the outline of the sign itself, as the baseline and side bearings of a font would
    // put it off the middle. An outline centred at (20, -22) moves by (28, 70) to reach (48, 48).
    painter.fillPath(shape.translated(QRectF(picture.rect()).center() - shape.boundingRect().center()),
                     Qt::white);
    return picture;
}

class Style : public QProxyStyle
{
public:
    Style()
        : QProxyStyle("Fusion")
    {
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        switch (icon) {
        case SP_MessageBoxInformation:
            return badge(colour::highlight, "i");
        case SP_MessageBoxQuestion:
            return badge(colour::highlight, "?");
        case SP_MessageBoxWarning:
            return badge(colour::notice, "!");
        case SP_MessageBoxCritical:
            return badge(colour::alert, "×");
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
    }

    // A screen shows up to two hundred boxes, and their rounded frames are the costliest thing it paints.
    // Each look is drawn once, and then copied.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        // The cast gives null if the option is not a frame. Under a scaled or rotated painter a
        // copied picture would come out blurred or jagged, so only plain or shifted painters use
        // the cache.
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        if (element != PE_PanelLineEdit || !frame || option->rect.isEmpty()
            || painter->transform().type() > QTransform::TxTranslate)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);

        const QPalette &colours = option->palette;
        const qreal ratio = painter->device()->devicePixelRatioF();
        // Boxes with equal keys share one picture, so whatever changes the look of the frame must
        // be part of the key. The position is left out on purpose: the picture is drawn at the
        // origin and copied to where each box stands.
        const QString key = QString::asprintf(
            "tavrik-box-%dx%d-%d-%d-%x-%x-%x-%g", option->rect.width(), option->rect.height(),
            frame->lineWidth, int(option->state & State_HasFocus), colours.base().color().rgba(),
            colours.window().color().rgba(), colours.highlight().color().rgba(), ratio);
        QPixmap picture;
        if (!QPixmapCache::find(key, &picture)) {
            // In device pixels: a box of 100 x 24 at a ratio of 1.5 gets a picture of 150 x 36.
            // With the ratio set on it, drawing still uses the coordinates of the box.
            picture = QPixmap(option->rect.size() * ratio);
            picture.setDevicePixelRatio(ratio);
            picture.fill(Qt::transparent);
            QPainter onPicture(&picture);
            QStyleOptionFrame moved = *frame;
            moved.rect.moveTo(0, 0);
            QProxyStyle::drawPrimitive(element, &moved, &onPicture, widget);
            // The painter must let go of the picture before the cache takes a copy.
            onPicture.end();
            QPixmapCache::insert(key, picture);
        }
        painter->drawPixmap(option->rect.topLeft(), picture);
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        switch (hint) {
        case SH_LineEdit_PasswordCharacter:
            return '*';
        // Without a delay, a typed password character is masked at once instead of showing for a
        // moment.
        case SH_LineEdit_PasswordMaskDelay:
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_EtchDisabledText:
        case SH_ScrollBar_ContextMenu:
            return 0;
        case SH_DialogButtonLayout: // 是 before 否, on every desktop
            return QDialogButtonBox::WinLayout;
        default:
            return QProxyStyle::styleHint(hint, option, widget, data);
        }
    }
};

QPalette lightPalette()
{
    // Qt derives the remaining colours from these two, for buttons and windows; the lines below
    // replace those that should differ.
    QPalette palette(QColor(240, 243, 247), colour::ground);
    for (const auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText})
        palette.setColor(role, colour::ink);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(246, 249, 252));
    palette.setColor(QPalette::Highlight, colour::highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, colour::hint);
    palette.setColor(QPalette::PlaceholderText, colour::quietInk);
    // setColor() without a group sets all groups, so the disabled colours have to come after the
    // general ones.
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(156, 165, 177));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(156, 165, 177));
    palette.setColor(QPalette::Disabled, QPalette::Text, colour::quietInk);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(160, 174, 192));
    return palette;
}

} // namespace

void applyLook()
{
    loadPictures();
    // The application takes ownership of the style.
    QApplication::setStyle(new Style);
    QApplication::setPalette(lightPalette());
    QApplication::setWindowIcon(QIcon(":/image/moruico.ico"));

    QFont font(fontFamilies());
    font.setPixelSize(fontPixels);
    QApplication::setFont(font);

    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::Taiwan));
    // Needs the application object as its parent, and must live as long as its texts are in use.
    // If neither place has the file, Qt's own texts stay untranslated.
    auto *translator = new QTranslator(qApp);
    if (translator->load("qtbase_zh_TW", ":/translations") // only tavrik.exe has them inside
        || translator->load("qtbase_zh_TW", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    takeToolTips();
}

QStringList fontFamilies()
{
    // Left to itself, Qt falls back on Japanese glyph forms.
    return {"新細明體", "Noto Sans CJK TC"};
}

void setBackdrop(QWidget *widget, const QString &picture)
{
    new Backdrop(widget, QPixmap(":/image/" + picture));
}

void setBaseColour(QWidget *box, const QColor &colour)
{
    // Setting a palette makes the box update and repaint even when nothing differs, and refresh()
    // of a box comes here each time. Changing a copy of the box's palette keeps its other colours.
    if (QPalette palette = box->palette(); palette.color(QPalette::Base) != colour) {
        palette.setColor(QPalette::Base, colour);
        box->setPalette(palette);
    }
}

void paintFocusRing(QWidget *control)
{
    if (!control->hasFocus())
        return;
    QPainter painter(control);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour::highlight, 2));
    // A pen 2 pixels wide is centred on its line, so the rectangle moves in by 1 to keep the ring
    // from being cut off at the edge.
    painter.drawRoundedRect(control->rect().adjusted(1, 1, -1, -1), 2, 2);
}

int widthOfPositions(const QWidget *widget, int positions)
{
    constexpr int margins = 12;
    // Rounds up once, after multiplying, so fractions of a digit do not add up to an error: 12
    // positions of 7.3 pixels make 87.6, then 88, and 100 with the margins.
    return qCeil(QFontMetricsF(widget->font()).horizontalAdvance(u'0') * positions) + margins;
}

} // namespace forms
