#pragma once

#include "console/ArrangedPlaces.h"
#include "controls/PropertyBag.h"
#include "params/ParamBank.h"

#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QVariant>

#include <optional>

// The two layouts of the console window: the large one with English texts,
// which start-up shows, and the compact one with Chinese texts.
enum class LayoutId { MainFrmBig, MainFrmSmall };

// What the window creates for a row of a layout table.
enum class ControlKind {
    Frame,        // plain panel filled with a colour, a container for other rows
    PictureBox,   // borderless box showing a caption strip at its top-left
    Label,        // windowless text, transparent unless a back colour is given
    TextBox,      // single-line bordered box
    VScrollBar,   // spin button: a small vertical scroll bar, lowest value at the top
    CScrollBar,   // the skinned controls, each reading its stored properties
    CProgressBar,
    COptionEx,
    COption,
    CButton,
    CFlagBar,
    CComboBox,
};

// A font of a row; an empty family means the window's default font.
struct FontSpec
{
    QString family;
    double pointSize = 0;
    bool bold = false;
};

// One control of a layout. Positions and sizes are twips in the container,
// which is the window's client area unless a panel is named. Colours are
// Windows values 0x00BBGGRR.
struct ControlSpec
{
    ControlKind kind = ControlKind::Label;
    QString name;
    int index = -1; // -1: a single control, else its index in the control array
    QString container;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QString tag;
    bool visible = true;

    // Labels and text boxes.
    QString text;
    FontSpec font;
    std::optional<quint32> foreColour;
    std::optional<quint32> backColour; // a label without one is transparent
    bool centred = false;
    int maxLength = 0; // 0: no limit
    bool readOnly = false;

    // Spin buttons; their small and large steps are 1.
    int minimum = 0;
    int maximum = 0;
    int value = 0;

    // Design-time properties of a skinned control, in the order it reads them.
    QList<QPair<QString, QVariant>> properties;

    // The stored properties as the control reads them, key by key.
    MemoryPropertyBag propertyBag() const;
};

struct TimerSpec
{
    QString name;
    int intervalMs = 0;
    bool enabled = false;
};

// The window's own properties.
struct WindowSpec
{
    QString name;
    QString caption;
    int clientWidth = 0;  // twips
    int clientHeight = 0; // twips
    quint32 backColour = 0x00FFFFFF;
    QSize picturePixels; // the background picture, drawn at the top-left corner
    FontSpec defaultFont;
};

// A complete layout: the window, its controls back to front (a later row lies
// in front of an earlier one in the same container), the window's own timers
// (the link's timers are not the layout's), and the places of what Load and
// the page and bank switches arrange.
struct LayoutTable
{
    LayoutId id = LayoutId::MainFrmBig;
    WindowSpec window;
    QList<ControlSpec> controls;
    QList<TimerSpec> timers;
    ArrangedPlaces arranged;

    // nullptr when the layout has no such control.
    const ControlSpec *find(const QString &name, int index = -1) const;
    const TimerSpec *findTimer(const QString &name) const;

    // The fader array that edits a bank's parameters.
    static QString bankFaderArray(ParamBank bank);
    // The Tag of the control that edits a parameter, which holds the
    // parameter's address: the bank's fader element, or the subwoofer-invert
    // switch C_FlagBar3 for music parameter SubInvertParam. Empty when the
    // layout has no such control.
    QString parameterTag(ParamBank bank, int param) const;
};
