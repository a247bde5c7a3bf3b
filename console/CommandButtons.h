#pragma once

#include <QObject>

#include <functional>

class BulkTransfer;
class CommandSender;
class ControlEvents;

// The Click handler of the command buttons C_Button1: Read, Upload, Import
// and Save. Read and Upload set the frame count of their exchange before
// the exchange tests the link; Import and Save run the profile hooks, which
// do nothing until they are given.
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
    CommandButtons(ControlEvents *events, BulkTransfer &bulk, CommandSender &link, QObject *parent = nullptr);

    void setImportProfile(std::function<void()> importProfile);
    void setSaveProfile(std::function<void()> saveProfile);

    void Click(int index);

private:
    BulkTransfer &m_bulk;
    CommandSender &m_link;
    std::function<void()> m_importProfile;
    std::function<void()> m_saveProfile;
};
