#pragma once

#include "tests/support/FakeProcessor.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>

// Points the serial port table at pseudo-terminals for one test: every port
// is absent until a test adds one; the default table comes back at the end.
class FakePortTable
{
public:
    FakePortTable();
    ~FakePortTable();
    FakePortTable(const FakePortTable &) = delete;
    FakePortTable &operator=(const FakePortTable &) = delete;

    // A processor that answers, on port COM<number>.
    FakeProcessor &addProcessor(int number);
    // A port that opens but never answers anything.
    FakeProcessor &addSilent(int number);
    // Any path as port COM<number> (a file that is no terminal, a missing path).
    void setPath(int number, const QString &path);
    // The fake on that port, or nullptr.
    FakeProcessor *at(int number) const;

private:
    QStringList m_paths;
    std::map<int, std::unique_ptr<FakeProcessor>> m_fakes;
};
