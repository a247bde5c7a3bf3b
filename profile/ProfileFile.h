#pragma once

#include "profile/Ini_Oper.h"

#include <QString>

#include <functional>

class ParameterStore;
class ParameterView;
class ProfileDialogs;

// Saving the console's settings to a profile file and importing them from
// one: every bank value of every mode, the input pads, the exciter, mute and
// lock switches and the start-up settings. Neither talks to the processor.
class ProfileFile
{
public:
    // The import's two messages, in the live layout's language.
    struct Texts
    {
        QString dataError;
        QString wrongType;
    };

    // Shows an import's message in a box with the error icon.
    using ErrorBox = std::function<void(const QString &text)>;

    static const QString ModelName;
    static const QString Extension;
    static const QString Section;

    ProfileFile(ParameterStore &store, ParameterView &view, ProfileDialogs &dialogs,
                ErrorBox errorBox, Texts texts, Ini_Oper::Beep beep);

    // The command buttons' Save: asks for a name and writes every key.
    void SaveProfile();
    // The command buttons' Import: asks for a file and, when it holds a
    // profile of this model, loads it onto the console. A value that cannot
    // be converted or applied ends the import with the data error message.
    void ImportProfile();

    Ini_Oper &ini() { return m_ini; }

private:
    QString read(const QString &key, const QString &def) const;
    bool importBanks();
    bool importInput();
    bool importSwitches();
    bool importStartUp();

    ParameterStore &m_store;
    ParameterView &m_view;
    ProfileDialogs &m_dialogs;
    ErrorBox m_errorBox;
    Texts m_texts;
    Ini_Oper m_ini;
};
