/*
 * Tests DllExportsFunction with the dynamic loader. A symbol found in an already loaded library
 * leaves that library loaded. A library loaded only for the probe is unloaded again. A reference
 * the caller holds survives the probe. isLoaded checks whether a library is resident without
 * loading it, and unloadedLibrary picks a system library that this process can load and then fully
 * unload.
 */
#include "controls/DllExportsFunction.h"

#include <dlfcn.h>

#include <gtest/gtest.h>

namespace {

bool isLoaded(const char *library)
{
    // RTLD_NOLOAD succeeds only for a library already resident and adds a reference. That
    // reference is released at once, so the check leaves the count as it found it.
    void *handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

// A plain C library of the system, with one of its functions, that this
// test program has not loaded.
struct Library
{
    const char *name;
    const char *function;
};

const Library *unloadedLibrary()
{
    static const Library candidates[] = {
        {"libbz2.so.1.0", "BZ2_bzlibVersion"},
        {"libcrypt.so.1", "crypt"},
        {"liblzma.so.5", "lzma_version_string"},
    };
    // A candidate qualifies only if it is absent now, loads, and is gone again after a single
    // dlclose. Otherwise the residency checks in the tests below could not tell what the probe
    // released.
    for (const Library &candidate : candidates) {
        if (isLoaded(candidate.name))
            continue;
        void *handle = dlopen(candidate.name, RTLD_LAZY | RTLD_LOCAL);
        if (!handle)
            continue;
        dlclose(handle);
        if (!isLoaded(candidate.name))
            return &candidate;
    }
    return nullptr;
}

} // namespace

TEST(ExportProbe, FindsExportsOfALoadedLibraryAndLeavesItLoaded)
{
    ASSERT_TRUE(isLoaded("libQt6Core.so.6"));
    EXPECT_TRUE(DllExportsFunction("qVersion", "libQt6Core.so.6"));
    EXPECT_FALSE(DllExportsFunction("noSuchFunction", "libQt6Core.so.6"));
    // Found only through a dependency: not exported by the library itself.
    EXPECT_FALSE(DllExportsFunction("qVersion", "libQt6Widgets.so.6"));
    EXPECT_TRUE(isLoaded("libQt6Core.so.6"));
}

TEST(ExportProbe, LoadsALibraryForTheLookUpAndUnloadsItAgain)
{
    const Library *library = unloadedLibrary();
    if (!library)
        GTEST_SKIP() << "no unloaded system library to probe";
    // Whether the symbol is found or not, the library is no longer resident afterwards: the probe
    // released everything it loaded.
    EXPECT_TRUE(DllExportsFunction(library->function, library->name));
    EXPECT_FALSE(isLoaded(library->name));
    EXPECT_FALSE(DllExportsFunction("noSuchFunction", library->name));
    EXPECT_FALSE(isLoaded(library->name));
}

TEST(ExportProbe, GivesBackTheReferenceItTakesOnALoadedLibrary)
{
    const Library *library = unloadedLibrary();
    if (!library)
        GTEST_SKIP() << "no unloaded system library to probe";
    void *ours = dlopen(library->name, RTLD_LAZY | RTLD_LOCAL);
    ASSERT_NE(ours, nullptr);
    EXPECT_TRUE(DllExportsFunction(library->function, library->name));
    EXPECT_TRUE(isLoaded(library->name));
    // Our reference was the only one left: the library goes with it.
    dlclose(ours);
    EXPECT_FALSE(isLoaded(library->name));
}

TEST(ExportProbe, LibrariesThatCannotBeLoadedGiveFalse)
{
    // These give false: a name the loader cannot find, a library that does not exist, an empty
    // library name, and an empty symbol.
    EXPECT_FALSE(DllExportsFunction("TrackMouseEvent", "User32"));
    EXPECT_FALSE(DllExportsFunction("anything", "libRm640DoesNotExist.so"));
    EXPECT_FALSE(DllExportsFunction("qVersion", ""));
    EXPECT_FALSE(DllExportsFunction("", "libQt6Core.so.6"));
}
