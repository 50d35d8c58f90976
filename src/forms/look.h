#pragma once

#include <QColor>
#include <QStringList>

class QWidget;

namespace forms {

// Style, palette, font, icon and Qt's own Chinese texts. Call once, after making the application.
void applyLook();

// The fonts of the screen, most wanted first. Paper puts a face of its own before them.
QStringList fontFamilies();

// Tiles the widget's background with a picture from image/, such as "bk_1.bmp".
void setBackdrop(QWidget *widget, const QString &picture);

void setBaseColour(QWidget *box, const QColor &colour);

// At the end of a paint event. From the keyboard it must be plain where the focus is; the style only hints.
void paintFocusRing(QWidget *control);

// The room that so many positions of text need; a Chinese character takes two.
int widthOfPositions(const QWidget *widget, int positions);

namespace colour {
inline constexpr QColor ground{238, 241, 245};
inline constexpr QColor card{252, 253, 254};
inline constexpr QColor line{203, 211, 221};
inline constexpr QColor ink{28, 37, 48};
inline constexpr QColor quietInk{88, 100, 116};
inline constexpr QColor accent{31, 78, 121};
inline constexpr QColor highlight{47, 111, 174};
inline constexpr QColor notice{222, 148, 20};
inline constexpr QColor alert{180, 35, 24};
inline constexpr QColor readOnlyBox{243, 245, 248};
inline constexpr QColor entryBox{213, 235, 248};
inline constexpr QColor hint{255, 246, 204};
} // namespace colour

} // namespace forms
