/*
 * Saves an edited course in steps that leave an earlier save alone until the last one. The course
 * is written to text and parsed back as the check, put in a temporary file for the prover, and
 * then written with the verdict through a second temporary file and a rename. Failures of the
 * check or of writing come back as a reason in the Result.
 */
#include "game/courses/CourseSaver.h"

#include <cctype>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "game/courses/CourseWriter.h"

namespace {

// Counted in bytes, not characters: 48 holds sixteen three-byte characters.
constexpr std::size_t kLongestStem = 48;

bool writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a full disk shows in the stream's state before it is tested.
    out.close();
    return bool(out);
}

// Writes beside the file and renames over it, so a failed write leaves the old file whole.
bool replaceFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::path partial = path;
    partial += ".partial";
    if (!writeFile(partial, text)) return false;
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    return !error;
}

}  // namespace

std::filesystem::path CourseSaver::folder(const std::filesystem::path& dataDir) { return dataDir / "courses"; }

std::string CourseSaver::fileName(const std::string& courseName) {
    std::string stem;
    for (std::size_t i = 0; i < courseName.size();) {
        unsigned char c = static_cast<unsigned char>(courseName[i]);
        std::size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;  // a whole character, never half of one
        std::string character = courseName.substr(i, length);
        i += length;
        // Stops at the first character that would not fit, so the stem ends on a whole character.
        if (stem.size() + character.size() > kLongestStem) break;
        bool keep = c >= 0xC0 || std::isalnum(c) || c == '-' || c == '_';
        stem += keep ? character : std::string(1, '_');
    }
    // Only an empty name gets here, since a replaced character still adds a '_'.
    if (stem.empty()) stem = "course";
    return stem + ".course.json";
}

CourseSaver::Result CourseSaver::save(CourseFile course, const std::filesystem::path& dataDir, const Prover& prove) {
    Result result;
    // An old verdict belongs to the course as it was then, so it must not travel with changed
    // pieces.
    course.proof.reset();
    course.format = CourseFile::kFormat;
    try {
        course = CourseFile::parse(CourseWriter::text(course));
    } catch (const std::invalid_argument& e) {
        result.reason = e.what();
        return result;
    }
    std::error_code error;
    std::filesystem::create_directories(folder(dataDir), error);
    std::filesystem::path path = folder(dataDir) / fileName(course.name);
    // A separate name keeps the saved course untouched while the prover runs.
    std::filesystem::path proving = folder(dataDir) / ("." + fileName(course.name) + ".proving");
    if (error || !writeFile(proving, CourseWriter::text(course))) {
        result.reason = "cannot write in " + folder(dataDir).string();
        return result;
    }
    result.proof = prove(proving.string());
    std::filesystem::remove(proving, error);
    // The verdict is recorded but does not decide the save: a course that cannot be finished is
    // still written.
    course.proof = result.proof;
    if (!replaceFile(path, CourseWriter::text(course))) {
        result.reason = "cannot write " + path.string();
        return result;
    }
    result.saved = true;
    result.path = path.string();
    return result;
}
