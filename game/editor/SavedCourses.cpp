/*
 * Finds course files in a folder, loads each to check it, and derives a score slot from a file
 * name. A file refused with invalid_argument stays in the list with its reason instead of its
 * course.
 */
#include "game/editor/SavedCourses.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace {

bool courseFileName(const std::string& name) {
    const std::string ending = ".course.json";
    // The length test comes first, so the subtraction cannot wrap and name[0] exists; a bare
    // ".course.json" fails it.
    return name.size() > ending.size() && name[0] != '.' &&
           name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
}

}  // namespace

std::vector<SavedCourse> SavedCourses::list(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && courseFileName(it->path().filename().string())) files.push_back(it->path());
    // Directory order is unspecified; sorting before the cut makes the files kept under the limit
    // predictable.
    std::sort(files.begin(), files.end());
    if (files.size() > kMaxListed) files.resize(kMaxListed);
    std::vector<SavedCourse> out;
    for (const std::filesystem::path& file : files) {
        SavedCourse saved{file, std::nullopt, {}};
        try {
            saved.course = CourseFile::load(file.string());
        } catch (const std::invalid_argument& e) {
            saved.refusal = e.what();
            // The row has little room, so the leading path and "course file: " are dropped when
            // present.
            std::string prefix = file.string() + ": course file: ";
            if (saved.refusal.rfind(prefix, 0) == 0) saved.refusal.erase(0, prefix.size());
        }
        out.push_back(std::move(saved));
    }
    return out;
}

int SavedCourses::scoreSlot(const std::filesystem::path& path) {
    std::uint32_t hash = 2166136261u;  // FNV-1a of the file name
    for (unsigned char c : path.filename().string()) hash = (hash ^ c) * 16777619u;
    // Slots run from 1000 to 1000999, clear of the shipped maps. Only the file name counts:
    // renaming a file changes its slot, moving it does not.
    return 1000 + int(hash % 1000000u);
}
