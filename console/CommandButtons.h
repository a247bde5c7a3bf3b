#pragma once

#include <QObject>

#include <functional>

class BulkTransfer;
class ControlEvents;

// The Click handler of the command buttons C_Button1: Read, Upload, Import
// and Save. Read and Upload run their exchange, which sets its own frame
// count; Import and Save run the profile hooks, which do nothing until they
// are given.
class CommandButtons : public QObject
{
    Q_OBJECT
public:
    static constexpr int Read = 0;
    static constexpr int Upload = 1;
    static constexpr int Import = 2;
    static constexpr int Save = 3;

    // Connects itself to the Click events of the buttons (none when events
    // is null). Everything it is given must outlive it.
    CommandButtons(ControlEvents *events, BulkTransfer &bulk, QObject *parent = nullptr);

    void setImportProfile(std::function<void()> importProfile);
    void setSaveProfile(std::function<void()> saveProfile);

    void Click(int index);

private:
    BulkTransfer &m_bulk;
    std::function<void()> m_importProfile;
    std::function<void()> m_saveProfile;
};
