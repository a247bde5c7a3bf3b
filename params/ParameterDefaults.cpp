#include "params/ParameterDefaults.h"

#include <vector>

namespace defaults {
namespace {

// Equaliser bands at 0 dB, subwoofer invert on, SUB FREQ 230 Hz, both
// subwoofer volumes 30; the same in every music mode.
const std::vector<quint8> MusicEveryMode{10, 10, 10, 10, 10, 10, 10, 1, 21, 30, 30};
// Bands at 0 dB, H_Curve 0 dB, LowCut 80 Hz.
const std::vector<quint8> MicEveryMode{10, 10, 10, 10, 10, 10, 10, 0, 6};

struct CellValue
{
    int row;
    int param;
    quint8 value;
};
// MIC1 and MIC2 lower the 57Hz band to -3 dB; MIC2 cuts low at 50 Hz.
const CellValue MicExceptions[] = {{0, 0, 7}, {1, 0, 7}, {1, 8, 3}};

const std::vector<quint8> KtvByMode[] = {
    {6, 14, 40, 68, 90, 63, 75, 63},
    {8, 14, 40, 68, 80, 63, 80, 66},
};
const std::vector<quint8> EffByMode[] = {
    {8, 14, 40, 68, 50, 45, 45, 20, 88, 90},
    {8, 14, 50, 68, 50, 45, 55, 20, 80, 80},
};

void fillRow(ParameterImage &image, ParamBank bank, int row, const std::vector<quint8> &values)
{
    for (int p = 0; p < parambank::paramCount(bank); ++p)
        image.cell(bank, row, p).Value = values.at(p);
}

} // namespace

void fillValues(ParameterImage &image)
{
    for (int m = 0; m < parambank::modeCount(ParamBank::Music); ++m)
        fillRow(image, ParamBank::Music, m, MusicEveryMode);
    for (int m = 0; m < parambank::modeCount(ParamBank::Mic); ++m)
        fillRow(image, ParamBank::Mic, m, MicEveryMode);
    for (const CellValue &c : MicExceptions)
        image.cell(ParamBank::Mic, c.row, c.param).Value = c.value;
    for (int m = 0; m < parambank::modeCount(ParamBank::Ktv); ++m)
        fillRow(image, ParamBank::Ktv, m, KtvByMode[m]);
    for (int m = 0; m < parambank::modeCount(ParamBank::Eff); ++m)
        fillRow(image, ParamBank::Eff, m, EffByMode[m]);
}

} // namespace defaults
