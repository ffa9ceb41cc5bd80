#pragma once
// A fresh directory for the files a test makes, removed with everything in
// it afterwards, also where a test took permissions away. Qt-free.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

namespace testhilfe {

class TempDir {
public:
    TempDir() {
        std::string muster = (std::filesystem::temp_directory_path() / "trevalo.XXXXXX").string();
        if (::mkdtemp(muster.data()) == nullptr) {
            std::abort(); // no directory, no test
        }
        path_ = muster;
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        freigeben(path_);
        std::error_code fehler;
        std::filesystem::remove_all(path_, fehler);
    }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    // Writes `bytes` to the file `name` in the directory and returns its path.
    std::filesystem::path file(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
        return path_ / name;
    }

private:
    // Gives back the permissions a test took away, so everything can go.
    static void freigeben(const std::filesystem::path& p) {
        namespace fs = std::filesystem;
        std::error_code fehler;
        fs::permissions(p, fs::perms::owner_all, fs::perm_options::add, fehler);
        if (fs::is_directory(fs::symlink_status(p, fehler))) {
            for (const auto& eintrag : fs::directory_iterator(p, fehler)) {
                freigeben(eintrag.path());
            }
        }
    }

    std::filesystem::path path_;
};

} // namespace testhilfe
