#pragma once

#include "console/LayoutTable.h"

#include <QString>

// The texts of the console that differ between the two layouts and are not
// captions of its controls (those stand in the layout tables). Message boxes
// show them under the program's title.
struct ConsoleTexts
{
    QString exitQuestion;
    QString notAvailable;
    QString settingsReset;
    QString readNotConnected;
    QString uploadNotConnected;
    QString readError;
    QString importDataError;
    // The import's message for a file of another model: the two parts that
    // stand around the model name.
    QString importWrongTypeBefore;
    QString importWrongTypeAfter;
    // The traffic log's first line, which the window's start-up puts there.
    QString trafficHint;

    QString importWrongType(const QString &modelName) const;
};

const ConsoleTexts &consoleTexts(LayoutId id);
