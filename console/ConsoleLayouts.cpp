/*
 * Builds, once per layout, the LayoutTable that describes each control of the console window:
 * kind, name and index, place and size in twips, colours, texts and control properties. Two
 * LayoutSource values hold everything the big and small layouts differ in, and BankFaders holds
 * the fader settings they share. build fills the window record from a source and then appends
 * controls in a fixed order, panels first and caption strips last, which sets their stacking.
 * layoutTable builds both tables on its first call as function-local statics and returns the one
 * for the id.
 */
#include "console/ConsoleLayouts.h"

#include "controls/Colours.h"

#include <array>

namespace {

// The bank faders: the settings that both layouts share. Tag is the
// parameter's address on the processor; tip is the value-tip format.
struct BankFader
{
    // Name of the control array; together with index it names one fader.
    const char *array;
    int index;
    const char *title;
    int tag;
    int maxValue;
    int tip;
    // Top, middle and bottom scale texts; the middle one is empty on one-sided scales.
    const char *scaleTop;
    const char *scaleMiddle;
    const char *scaleBottom;
    // Width in twips; the height comes from the layout source.
    int width;
};

// clang-format off
const BankFader BankFaders[] = {
    {"C_ScrollBar7", 0, "57Hz", 0, 20, 6, "+10", "0", "-10", 1095},
    {"C_ScrollBar7", 1, "134Hz", 1, 20, 6, "+10", "0", "-10", 1095},
    {"C_ScrollBar7", 2, "400Hz", 2, 20, 6, "+10", "0", "-10", 1095},
    {"C_ScrollBar7", 3, "1KHz", 3, 20, 6, "+10", "0", "-10", 1095},
    {"C_ScrollBar7", 4, "2.5KHz", 4, 20, 6, "+10", "0", "-10", 1095},
    {"C_ScrollBar7", 5, "6.3KHz", 5, 20, 6, "+10", "0", "-10", 1095},
    {"C_ScrollBar7", 6, "16KHz", 6, 20, 6, "+10", "0", "-10", 1245},
    {"C_ScrollBar7", 8, "SUB FREQ", 27, 21, 8, "230Hz", "", "20Hz", 1215},
    {"C_ScrollBar7", 9, "SUB MicOn Vol", 25, 80, 0, "80", "", "0", 1335},
    {"C_ScrollBar7", 10, "SUB VOL", 26, 80, 0, "80", "", "0", 1215},

    {"C_ScrollBar1", 0, "57Hz", 0, 20, 6, "+10", "0", "-10", 1095},
    {"C_ScrollBar1", 1, "134Hz", 1, 20, 6, "+10", "0", "-10", 1095},
    {"C_ScrollBar1", 2, "400Hz", 2, 20, 6, "+10", "0", "-10", 1095},
    {"C_ScrollBar1", 3, "1KHz", 3, 20, 6, "+10", "0", "-10", 1095},
    {"C_ScrollBar1", 4, "2.5KHz", 4, 20, 6, "+10", "0", "-10", 1095},
    {"C_ScrollBar1", 5, "6.3KHz", 5, 20, 6, "+10", "0", "-10", 1095},
    {"C_ScrollBar1", 6, "10KHz", 6, 20, 6, "+10", "0", "-10", 1095},
    {"C_ScrollBar1", 7, "MIC H_Curve", 8, 3, 5, "3dB", "", "0dB", 1245},
    {"C_ScrollBar1", 8, "MIC LowCut", 7, 13, 8, "150Hz", "", "20Hz", 1485},

    {"C_ScrollBar3", 0, "ECHO-A REP", 82, 15, 0, "15", "", "0", 1335},
    {"C_ScrollBar3", 1, "ECHO-A DLY", 80, 15, 1, "196ms", "", "12ms", 1335},
    {"C_ScrollBar3", 2, "Echo-A Vol", 98, 80, 0, "80", "", "0", 1335},
    {"C_ScrollBar3", 3, "Echo-B Vol", 99, 80, 0, "80", "", "0", 1335},
    {"C_ScrollBar3", 4, "Echo-B H_Cut", 10, 100, 0, "100", "", "0", 1335},
    {"C_ScrollBar3", 5, "Echo-B L&R", 85, 127, 0, "127", "", "0", 1335},
    {"C_ScrollBar3", 6, "ECHO-B REP", 83, 100, 0, "100", "", "0", 1335},
    {"C_ScrollBar3", 7, "ECHO-B DLY", 81, 127, 4, "381ms", "", "0ms", 1095},

    {"C_ScrollBar2", 0, "ECHO-A REP", 82, 15, 0, "15", "", "0", 1155},
    {"C_ScrollBar2", 1, "ECHO-A DLY", 80, 15, 1, "196", "", "12", 1155},
    {"C_ScrollBar2", 2, "ECHO VOL", 98, 80, 0, "80", "", "0", 1155},
    {"C_ScrollBar2", 3, "REV VOL", 199, 80, 0, "80", "", "0", 1155},
    {"C_ScrollBar2", 4, "REV 1 Time", 130, 60, 2, "6s", "", "0s", 1155},
    {"C_ScrollBar2", 5, "REV 2 Time", 131, 60, 2, "6s", "", "0s", 1155},
    {"C_ScrollBar2", 6, "REV 3 Time", 132, 60, 2, "6s", "", "0s", 1155},
    {"C_ScrollBar2", 7, "REV DLY", 181, 40, 3, "40ms", "", "0ms", 1155},
    {"C_ScrollBar2", 8, "REV H_CUT1", 110, 100, 0, "100", "", "0", 1155},
    {"C_ScrollBar2", 9, "REV H_CUT 2", 111, 100, 0, "100", "", "0", 1155},
};
// clang-format on

struct Place
{
    // A control's top-left corner in twips.
    int left;
    int top;
};

// A C_Option1 option button's caption and place; its height is fixed at 255 in
// appendHeadingControls.
struct OptionPlace
{
    const char *caption;
    int left;
    int top;
    int width;
};

// Everything in which the two layouts differ, in twips where it is a place.
struct LayoutSource
{
    LayoutId id;
    const char *windowName;
    int clientWidth;
    int clientHeight;
    // Size of the background picture in pixels, passed on as picturePixels.
    QSize picture;
    FontSpec defaultFont;

    // Passed as ShowSize to every fader of the layout, bank and volume alike.
    bool faderShowSize;
    int faderHeight;
    bool comboShowSize;
    int comboHeight;
    // Places that Load applies itself: the two frames, the five strips and the fader tops.
    ArrangedPlaces arranged;

    std::array<Place, 3> combos;
    std::array<OptionPlace, 2> options;

    // Lefts of the eleven C_OptionEx1 key pads, which all share keyPadTop.
    std::array<int, 11> keyPadLefts;
    int keyPadTop;
    // C_OptionEx2 input pads, then C_OptionEx3 Mute, Lock and Reset pads.
    std::array<Place, 3> inputPads;
    std::array<Place, 3> globalPads;
    Place exciter;
    std::array<const char *, 4> buttonCaptions;
    // C_Button1 places, paired by index with buttonCaptions.
    std::array<Place, 4> buttons;

    // The three C_ScrollBar4 volume faders share this left and differ in top and width.
    int volumeFaderLeft;
    std::array<int, 3> volumeFaderTops;
    std::array<int, 3> volumeFaderWidths;
    const char *startCaption;
    // Places of the three Label2 start captions.
    std::array<int, 3> startLefts;
    std::array<int, 3> startTops;
    std::array<const char *, 3> captionTexts; // minimum, maximum, mode
    int captionLeft;
    std::array<int, 9> captionTops; // by the index of Label1
    // Text1 boxes and VScroll1 spin bars share boxTops by index and differ only in left.
    int boxLeft;
    int spinLeft;
    std::array<int, 9> boxTops;

    FontSpec headerFont;
    Place header;
    const char *statusCaption;
    Place status;
    // Left, top, width and height of the progress bar.
    std::array<int, 4> progress;
};

// The big layout: a taller client area with ShowSize on the faders and off on the mode boxes.
LayoutSource bigSource()
{
    LayoutSource s{};
    s.id = LayoutId::MainFrmBig;
    s.windowName = "MainFrm_Big";
    s.clientWidth = 13980;
    s.clientHeight = 10110;
    s.picture = QSize(934, 682);
    s.defaultFont = {QStringLiteral("Arial"), 8, false};
    s.faderShowSize = true;
    s.faderHeight = 1665;
    s.comboShowSize = false;
    s.comboHeight = 285;
    s.arranged.frame1 = {300, 1240, 10200, 1780};
    s.arranged.frame2 = {300, 6030};
    // One place per caption strip, Picture1 to Picture5 in order.
    s.arranged.strips = {{{900, 1300}, {2560, 1300}, {860, 3650}, {550, 6080}, {600, 6040}}};
    s.arranged.micFaderTop = 3660;
    s.arranged.bankFaderTop = 70;
    s.combos = {{{2580, 880}, {2580, 3260}, {2580, 5648}}};
    s.options = {{{"Balanced", 5430, 900, 1545}, {"Aid", 7200, 920, 765}}};
    s.keyPadLefts = {2400, 3165, 3930, 4710, 5475, 6240, 7005, 7770, 8550, 9315, 10080};
    s.keyPadTop = 8460;
    s.inputPads = {{{2400, 8955}, {3105, 8955}, {3840, 8955}}};
    s.globalPads = {{{8520, 8940}, {9315, 8955}, {10080, 8955}}};
    s.exciter = {7140, 8940};
    s.buttonCaptions = {"Read", "Upload", "Import", "Save"};
    s.buttons = {{{11250, 8610}, {11250, 9015}, {12690, 8610}, {12690, 9015}}};
    s.volumeFaderLeft = 11040;
    s.volumeFaderTops = {1320, 3720, 6120};
    s.volumeFaderWidths = {1095, 1095, 1095};
    s.startCaption = "Start";
    s.startLefts = {12945, 12945, 12945};
    s.startTops = {1320, 3720, 6120};
    s.captionTexts = {" Min", " Max", "Mode"};
    s.captionLeft = 12495;
    // Ordered by Label1 index, so index 3 is the microphone channel's Mode caption at top 5100,
    // below its Max at 4605 and its Min at 4080.
    s.captionTops = {1680, 2205, 2700, 5100, 4605, 4080, 7500, 7005, 6480};
    s.boxLeft = 12930;
    s.spinLeft = 13480;
    // Ordered by Text1 index, which runs Min, Max, Mode downwards for every channel: box 3 at 4030
    // is the microphone Min.
    s.boxTops = {1640, 2160, 2640, 4030, 4560, 5040, 6440, 6960, 7440};
    s.headerFont = {QStringLiteral("Arial"), 21.75, true};
    s.header = {11220, 240};
    s.statusCaption = "Not connected";
    s.status = {11160, 9750};
    s.progress = {0, 9720, 11070, 375};
    return s;
}

// The small layout: ShowSize is off on the faders and on for the mode boxes, and its captions are
// UTF-8 text that the append functions decode with fromUtf8.
LayoutSource smallSource()
{
    LayoutSource s{};
    s.id = LayoutId::MainFrmSmall;
    s.windowName = "MainFrm_Small";
    s.clientWidth = 13890;
    s.clientHeight = 8445;
    s.picture = QSize(927, 563);
    s.defaultFont = {QStringLiteral("宋体"), 8, false};
    s.faderShowSize = false;
    s.faderHeight = 1500;
    s.comboShowSize = true;
    s.comboHeight = 240;
    s.arranged.frame1 = {380, 1000, 10200, 1500};
    s.arranged.frame2 = {380, 5020};
    s.arranged.strips = {{{960, 1020}, {2660, 1020}, {860, 3030}, {600, 5040}, {700, 5020}}};
    s.arranged.micFaderTop = 3046;
    s.arranged.bankFaderTop = 24;
    s.combos = {{{2220, 750}, {2220, 2752}, {2220, 4762}}};
    s.options = {{{"均衡", 5940, 750, 825}, {"辅助", 7200, 750, 765}}};
    s.keyPadLefts = {1950, 2715, 3480, 4260, 5025, 5790, 6555, 7320, 8100, 8865, 9630};
    s.keyPadTop = 6990;
    s.inputPads = {{{1980, 7425}, {2685, 7425}, {3420, 7425}}};
    s.globalPads = {{{7920, 7425}, {8715, 7425}, {9480, 7425}}};
    s.exciter = {6570, 7440};
    s.buttonCaptions = {"读取", "上传", "导入", "保存"};
    s.buttons = {{{11160, 7020}, {11160, 7380}, {12510, 7020}, {12510, 7380}}};
    s.volumeFaderLeft = 10980;
    s.volumeFaderTops = {1020, 3000, 5040};
    s.volumeFaderWidths = {1065, 1095, 1095};
    s.startCaption = "开机";
    s.startLefts = {12795, 12795, 12780};
    s.startTops = {1080, 3120, 5100};
    s.captionTexts = {"最小", "最大", "模式"};
    s.captionLeft = 12345;
    s.captionTops = {1380, 1785, 2190, 4200, 3795, 3390, 6150, 5745, 5370};
    s.boxLeft = 12780;
    s.spinLeft = 13330;
    s.boxTops = {1335, 1740, 2130, 3345, 3750, 4140, 5325, 5700, 6090};
    s.headerFont = {QStringLiteral("Arial"), 18, true};
    s.header = {11550, 210};
    s.statusCaption = "未连接";
    s.status = {11160, 8100};
    s.progress = {0, 8100, 11370, 345};
    return s;
}

// Colours of the window's own controls.
constexpr quint32 StripTextColour = 0x0080FFFF;
constexpr quint32 White = 0x00FFFFFF;
constexpr quint32 BoxColour = 0x0071DDC0;
constexpr quint32 HeaderColour = 0x00E0E0E0;
constexpr quint32 StatusColour = 0x00FFFF00;

// Height and widths, in twips, of Picture1 to Picture5.
constexpr int StripBoxHeight = 215;
constexpr int StripBoxWidths[5] = {9375, 7035, 9675, 9855, 9975};

// Fills the fields every control has; the rest keep their ControlSpec defaults.
ControlSpec row(ControlKind kind, const QString &name, int index, int left, int top, int width,
                int height)
{
    ControlSpec spec;
    spec.kind = kind;
    spec.name = name;
    spec.index = index;
    spec.left = left;
    spec.top = top;
    spec.width = width;
    spec.height = height;
    return spec;
}

// A label with its text and fore colour on top of the common fields.
ControlSpec label(const QString &name, int index, int left, int top, int width, int height,
                  const QString &text, quint32 colour)
{
    ControlSpec spec = row(ControlKind::Label, name, index, left, top, width, height);
    spec.text = text;
    spec.foreColour = colour;
    return spec;
}

// Placed at 0,0 with no size: the callers set width and height, and the bank faders get their
// places from Load and the page switches. scale must hold at least three texts.
ControlSpec fader(const QString &name, int index, const QString &title, int maxValue, int tip,
                  const QStringList &scale, bool showSize)
{
    ControlSpec spec = row(ControlKind::CScrollBar, name, index, 0, 0, 0, 0);
    spec.properties = {
        {QStringLiteral("MaxValue"), maxValue},  {QStringLiteral("Title"), title},
        {QStringLiteral("ValueTip"), QString()}, {QStringLiteral("Text1"), scale.at(0)},
        {QStringLiteral("Text2"), scale.at(1)},  {QStringLiteral("Text3"), scale.at(2)},
        {QStringLiteral("Enabled"), true},       {QStringLiteral("ShowSize"), showSize},
        {QStringLiteral("TitleVisible"), true},  {QStringLiteral("ValueGlobal"), false},
        {QStringLiteral("ValueTipType"), tip},
    };
    return spec;
}

// Named C_OptionEx plus the array number; ButtonIndex picks the pad's face and lit its starting
// Value.
ControlSpec optionEx(int array, int index, int buttonIndex, bool lit, Place place, int width,
                     int height)
{
    ControlSpec spec = row(ControlKind::COptionEx, QStringLiteral("C_OptionEx%1").arg(array),
                           index, place.left, place.top, width, height);
    spec.properties = {{QStringLiteral("Value"), lit}, {QStringLiteral("ButtonIndex"), buttonIndex}};
    return spec;
}

// Always 840 by 345 twips, with -1 as its index like the window's other single controls.
ControlSpec flagBar(const QString &name, const QString &container, Place place, const QString &tag,
                    bool visible)
{
    ControlSpec spec = row(ControlKind::CFlagBar, name, -1, place.left, place.top, 840, 345);
    spec.container = container;
    spec.tag = tag;
    spec.visible = visible;
    spec.properties = {{QStringLiteral("ButtonStyle"), 0}, {QStringLiteral("ValueInvert"), false}};
    return spec;
}

// The panels come first, so everything on the window lies in front of them;
// labels are windowless and lie behind the controls of their container; the
// caption strips come last, in front of the panels and faders they overlap.
// Load gives the panels their geometry.
void appendPanels(LayoutTable &table)
{
    // Both panels start with no place or size and the panel colour.
    for (const char *name : {"Frame1", "Frame2"}) {
        ControlSpec spec = row(ControlKind::Frame, QString::fromLatin1(name), -1, 0, 0, 0, 0);
        spec.backColour = colours::Panel;
        table.controls.append(spec);
    }
}

void appendLabels(LayoutTable &table, const LayoutSource &s)
{
    // Placed by music page 1.
    ControlSpec subInvert = label(QStringLiteral("Label6"), -1, 0, 0, 1275, 285,
                                  QStringLiteral("SUB Invert"), StripTextColour);
    // Inside Frame1 and hidden until a music page shows it.
    subInvert.container = QStringLiteral("Frame1");
    subInvert.visible = false;
    table.controls.append(subInvert);

    // One start caption per volume channel.
    for (int k = 0; k < 3; ++k)
        table.controls.append(label(QStringLiteral("Label2"), k, s.startLefts[k], s.startTops[k], 975,
                                    255, QString::fromUtf8(s.startCaption), White));

    // Label1's indices run Min, Max, Mode for the music channel and backwards
    // for the other two.
    const int roleOfLabel[9] = {0, 1, 2, 2, 1, 0, 2, 1, 0};
    // roleOfLabel picks each caption's text: index 3 has role 2 and shows captionTexts[2], the
    // mode caption.
    for (int i = 0; i < 9; ++i)
        table.controls.append(label(QStringLiteral("Label1"), i, s.captionLeft, s.captionTops[i], 975,
                                    255, QString::fromUtf8(s.captionTexts[roleOfLabel[i]]), White));

    // The heading label uses the layout's own header font.
    ControlSpec header = label(QStringLiteral("Label5"), -1, s.header.left, s.header.top, 2595, 495,
                               QStringLiteral("RM-640"), HeaderColour);
    header.font = s.headerFont;
    table.controls.append(header);

    // The status label has its own font and centred text, overriding the layout default.
    ControlSpec status = label(QStringLiteral("Label4"), -1, s.status.left, s.status.top, 2775, 375,
                               QString::fromUtf8(s.statusCaption), StatusColour);
    status.font = {QStringLiteral("幼圆"), 14.25, false};
    status.centred = true;
    table.controls.append(status);
}

void appendBankControls(LayoutTable &table, const LayoutSource &s)
{
    // Every fader listed in BankFaders, the same in both layouts except for height and ShowSize.
    for (const BankFader &f : BankFaders) {
        ControlSpec spec = fader(QString::fromLatin1(f.array), f.index, QString::fromLatin1(f.title),
                                 f.maxValue, f.tip,
                                 {QString::fromLatin1(f.scaleTop), QString::fromLatin1(f.scaleMiddle),
                                  QString::fromLatin1(f.scaleBottom)},
                                 s.faderShowSize);
        // The address becomes a decimal tag, so SUB FREQ is tagged "27".
        spec.tag = QString::number(f.tag);
        spec.width = f.width;
        spec.height = s.faderHeight;
        const QString array = spec.name;
        // Placed by Load and the page and bank switches; shown as after
        // start-up: music page 0 and the KTV bank.
        if (array == QLatin1String("C_ScrollBar7")) {
            spec.container = QStringLiteral("Frame1");
            // Of C_ScrollBar7 only the seven equaliser faders, 0 to 6, start visible; 8 to 10 wait
            // for a page switch.
            spec.visible = f.index < 7;
        } else if (array == QLatin1String("C_ScrollBar3")) {
            // C_ScrollBar1 gets no container here; Load places it with arranged::faderPlace.
            spec.container = QStringLiteral("Frame2");
        } else if (array == QLatin1String("C_ScrollBar2")) {
            spec.container = QStringLiteral("Frame2");
            // The reverb faders start hidden while the KTV bank's C_ScrollBar3 faders show.
            spec.visible = false;
        }
        table.controls.append(spec);
    }
    // The inverse-switch flag bar sits hidden in Frame1 with tag 28 until a music page shows it.
    table.controls.append(flagBar(QStringLiteral("C_FlagBar3"), QStringLiteral("Frame1"), {0, 0},
                                  QStringLiteral("28"), false));
}

void appendHeadingControls(LayoutTable &table, const LayoutSource &s)
{
    for (int n = 0; n < 3; ++n) {
        // C_ComboBox1 to C_ComboBox3, each 1050 twips wide with the layout's height.
        ControlSpec spec = row(ControlKind::CComboBox, QStringLiteral("C_ComboBox%1").arg(n + 1), -1,
                               s.combos[n].left, s.combos[n].top, 1050, s.comboHeight);
        spec.properties = {{QStringLiteral("ShowSize"), s.comboShowSize}};
        table.controls.append(spec);
    }
    for (int i = 0; i < 2; ++i) {
        const OptionPlace &o = s.options[i];
        ControlSpec spec = row(ControlKind::COption, QStringLiteral("C_Option1"), i, o.left, o.top,
                               o.width, 255);
        // Only the first option starts selected.
        spec.properties = {{QStringLiteral("Caption"), QString::fromUtf8(o.caption)},
                           {QStringLiteral("Value"), i == 0}};
        table.controls.append(spec);
    }
}

void appendVolumeColumn(LayoutTable &table, const LayoutSource &s)
{
    for (int k = 0; k < 3; ++k) {
        // Three volume faders with a range of 80 and Max, Mid, Min scales.
        ControlSpec spec = fader(QStringLiteral("C_ScrollBar4"), k, QString(), 80, 0,
                                 {QStringLiteral("Max"), QStringLiteral("Mid"), QStringLiteral("Min")},
                                 s.faderShowSize);
        spec.left = s.volumeFaderLeft;
        spec.top = s.volumeFaderTops[k];
        spec.width = s.volumeFaderWidths[k];
        spec.height = s.faderHeight;
        table.controls.append(spec);
    }
    const char *const firstModes[3] = {"MUS1", "MIC1", "KTV1"};
    const int modeMaxima[3] = {5, 5, 7};
    for (int n = 0; n < 9; ++n) {
        // n / 3 gives the channel and n % 3 the role: n = 7 is channel 2's maximum, so its box
        // shows "80" and its spin bar starts at 80 of 80.
        const int channel = n / 3;
        const bool isMode = n % 3 == 2;
        const bool isMax = n % 3 == 1;

        ControlSpec box = row(ControlKind::TextBox, QStringLiteral("Text1"), n, s.boxLeft, s.boxTops[n],
                              520, 270);
        box.text = isMode ? QString::fromLatin1(firstModes[channel]) : QString::number(isMax ? 80 : 0);
        box.backColour = BoxColour;
        box.centred = true;
        // Two characters hold any number up to 80; the mode box is read-only and takes no typed
        // length.
        box.maxLength = isMode ? 0 : 2;
        box.readOnly = isMode;
        table.controls.append(box);

        ControlSpec spin = row(ControlKind::VScrollBar, QStringLiteral("VScroll1"), n, s.spinLeft,
                               s.boxTops[n], 200, 280);
        // A mode spin bar's maximum comes from modeMaxima: 5 for music and microphone, 7 for the
        // third channel.
        spin.maximum = isMode ? modeMaxima[channel] : 80;
        spin.value = isMax ? 80 : 0;
        table.controls.append(spin);
    }
}

void appendLowerSection(LayoutTable &table, const LayoutSource &s)
{
    // Eleven key pads with ButtonIndex 0 to 10; only pad 5 starts lit.
    for (int i = 0; i < 11; ++i)
        table.controls.append(optionEx(1, i, i, i == 5, {s.keyPadLefts[i], s.keyPadTop}, 540, 330));
    const int inputFaces[3] = {11, 13, 12}; // AUTO, BGM, AUX
    // Only the middle input pad, BGM, starts lit.
    for (int i = 0; i < 3; ++i)
        table.controls.append(optionEx(2, i, inputFaces[i], i == 1, s.inputPads[i], 660, 330));
    // Faces 14, 15 and 16, none lit.
    for (int i = 0; i < 3; ++i) // Mute, Lock, Reset
        table.controls.append(optionEx(3, i, 14 + i, false, s.globalPads[i], 795, 450));

    // The exciter flag bar sits on the window itself and starts visible.
    table.controls.append(flagBar(QStringLiteral("C_FlagBar1"), QString(), s.exciter, QString(), true));

    for (int i = 0; i < 4; ++i) {
        ControlSpec spec = row(ControlKind::CButton, QStringLiteral("C_Button1"), i, s.buttons[i].left,
                               s.buttons[i].top, 945, 390);
        // All four command buttons use face 0 and differ only in caption.
        spec.properties = {{QStringLiteral("ButtonIndex"), 0},
                           {QStringLiteral("Caption"), QString::fromUtf8(s.buttonCaptions[i])}};
        table.controls.append(spec);
    }

    const auto &p = s.progress;
    table.controls.append(
        row(ControlKind::CProgressBar, QStringLiteral("C_ProgressBar1"), -1, p[0], p[1], p[2], p[3]));
}

// Load places the strips.
void appendCaptionStrips(LayoutTable &table)
{
    // Picture1 to Picture5 in the panel colour, each one control rather than an array entry.
    for (int n = 0; n < 5; ++n) {
        ControlSpec spec = row(ControlKind::PictureBox, QStringLiteral("Picture%1").arg(n + 1), -1, 0, 0,
                               StripBoxWidths[n], StripBoxHeight);
        spec.backColour = colours::Panel;
        // As after start-up: music page 0, the microphone bank, the KTV bank.
        spec.visible = n == 0 || n == 2 || n == 3;
        table.controls.append(spec);
    }
}

LayoutTable build(const LayoutSource &s)
{
    LayoutTable table;
    table.id = s.id;
    table.window.name = QString::fromLatin1(s.windowName);
    // The same caption for both layouts.
    table.window.caption = QStringLiteral("Chorvane");
    table.window.clientWidth = s.clientWidth;
    table.window.clientHeight = s.clientHeight;
    table.window.backColour = White;
    table.window.picturePixels = s.picture;
    table.window.defaultFont = s.defaultFont;

    // The order of these calls is the stacking order described above appendPanels.
    appendPanels(table);
    appendLabels(table, s);
    appendBankControls(table, s);
    appendHeadingControls(table, s);
    appendVolumeColumn(table, s);
    appendLowerSection(table, s);
    appendCaptionStrips(table);

    // Copied so that Load can read the places from the table.
    table.arranged = s.arranged;

    // The link's timers are the link's own (DeviceLink).
    table.timers = {{QStringLiteral("Timer1"), 300, false}};
    return table;
}

} // namespace

// The first call builds both tables, and their initialisation runs only once; every id other than
// MainFrmBig gets the small table.
const LayoutTable &layoutTable(LayoutId id)
{
    static const LayoutTable big = build(bigSource());
    static const LayoutTable small = build(smallSource());
    return id == LayoutId::MainFrmBig ? big : small;
}
