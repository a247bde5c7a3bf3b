/*
 * Dispatches a click of the command button array by its index. Indices 0 and 1 start a full read
 * or upload, 2 and 3 call the import or save hook if one is set, and any other index is ignored.
 * The setters may replace a hook at any time.
 */
#include "console/CommandButtons.h"

#include "console/ControlEvents.h"
#include "params/BulkTransfer.h"

#include <utility>

CommandButtons::CommandButtons(ControlEvents *events, BulkTransfer &bulk, QObject *parent)
    : QObject(parent)
    , m_bulk(bulk)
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
        m_bulk.ReadAll();
        break;
    case Upload:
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
