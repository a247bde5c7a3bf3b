/*
 * Fills the RS232Port table with PortCount empty paths, so every port is absent until a test adds
 * one. The destructor closes the port and restores the default table. Numbers count from 1, and
 * each change pushes the whole list again. The fakes are owned here, so they live as long as the
 * table.
 */
#include "tests/support/FakePortTable.h"

#include "link/RS232Port.h"

FakePortTable::FakePortTable()
{
    for (int i = 0; i < RS232Port::PortCount; ++i)
        m_paths << QString();
    RS232Port::setPortTable(m_paths);
}

FakePortTable::~FakePortTable()
{
    RS232Port::ClosePort();
    RS232Port::resetPortTable();
}

FakeProcessor &FakePortTable::addProcessor(int number)
{
    auto fake = std::make_unique<FakeProcessor>();
    FakeProcessor &added = *fake;
    // Adding the same number again replaces the earlier fake and destroys it.
    m_fakes[number] = std::move(fake);
    setPath(number, added.path());
    return added;
}

FakeProcessor &FakePortTable::addSilent(int number)
{
    FakeProcessor &added = addProcessor(number);
    added.setSilent(true);
    return added;
}

void FakePortTable::setPath(int number, const QString &path)
{
    // A number out of range is ignored, yet addProcessor still keeps the fake it made.
    if (number < 1 || number > RS232Port::PortCount)
        return;
    m_paths[number - 1] = path;
    RS232Port::setPortTable(m_paths);
}

FakeProcessor *FakePortTable::at(int number) const
{
    const auto it = m_fakes.find(number);
    return it == m_fakes.end() ? nullptr : it->second.get();
}
