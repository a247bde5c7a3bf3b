#include "console/CommandButtons.h"

#include "console/ControlEvents.h"
#include "link/CommandSender.h"
#include "params/BulkTransfer.h"

#include <utility>

CommandButtons::CommandButtons(ControlEvents *events, BulkTransfer &bulk, CommandSender &link, QObject *parent)
    : QObject(parent)
    , m_bulk(bulk)
    , m_link(link)
{
    if (events)
        connect(events, &ControlEvents::Click, this, &CommandButtons::Click);
}

void CommandButtons::setImportProfile(std::function<void()> importProfile)
{
    m_importProfile = std::move(importProfile);
}

void CommandButtons::setSaveProfile(std::function<void()> saveProfile)
{
    m_saveProfile = std::move(saveProfile);
}

void CommandButtons::Click(int index)
{
    switch (index) {
    case Read:
        m_link.setFramesTotal(BulkTransfer::ReadAllFrames);
        m_bulk.ReadAll();
        break;
    case Upload:
        m_link.setFramesTotal(BulkTransfer::UploadAllFrames);
        m_bulk.UploadAll();
        break;
    case Import:
        if (m_importProfile)
            m_importProfile();
        break;
    case Save:
        if (m_saveProfile)
            m_saveProfile();
        break;
    default:
        break;
    }
}
