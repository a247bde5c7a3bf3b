#include "controls/DllExportsFunction.h"

#include <dlfcn.h>
#include <link.h>

namespace {

// Names go to the loader in the local 8-bit encoding; a name that is empty or
// holds a NUL cannot name a library or a symbol.
bool loaderName(const QString &name, QByteArray &out)
{
    out = name.toLocal8Bit();
    return !out.isEmpty() && !out.contains('\0');
}

// dlsym also searches the libraries that the module depends on; only a symbol
// defined in the module itself is one that it exports.
bool definedIn(void *handle, void *symbol)
{
    if (!symbol)
        return false;
    link_map *module = nullptr;
    link_map *owner = nullptr;
    Dl_info info;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &module) != 0
        || dladdr1(symbol, &info, reinterpret_cast<void **>(&owner), RTLD_DL_LINKMAP) == 0)
        return false;
    return module == owner;
}

} // namespace

bool DllExportsFunction(const QString &FunctionName, const QString &ModuleName)
{
    QByteArray module;
    QByteArray function;
    if (!loaderName(ModuleName, module) || !loaderName(FunctionName, function))
        return false;

    // RTLD_NOLOAD finds a library already in the process, but still takes a
    // reference on it; the dlclose below gives that reference back.
    void *handle = dlopen(module.constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (!handle)
        handle = dlopen(module.constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle)
        return false;

    const bool found = definedIn(handle, dlsym(handle, function.constData()));
    dlclose(handle);
    return found;
}
