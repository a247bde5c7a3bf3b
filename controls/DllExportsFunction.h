#pragma once

#include <QString>

// True when the shared library ModuleName exports FunctionName. A library
// that is not loaded yet is loaded for the look-up and unloaded again; one
// that is already loaded stays loaded, with its reference count unchanged.
// A library that cannot be loaded gives false.
bool DllExportsFunction(const QString &FunctionName, const QString &ModuleName);
