#pragma once
// A data directory of the test's own for the game's files.

#include "game/files/datenpfad.h"
#include "platform/sys/paths.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace dnk::test {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

// A fresh directory for the game's data files, with copies of the built sound bank unless
// asked otherwise; the game reads and writes its files there while the object lives, and in
// the directory it found when the object is gone.
class Datenordner {
  public:
    explicit Datenordner(bool mit_sounds = true) {
        const std::string muster = (fs::temp_directory_path() / "dnk-daten-XXXXXX").string();
        std::vector<char> name(muster.begin(), muster.end());
        name.push_back('\0');
        dir_ = mkdtemp(name.data());
        if (mit_sounds)
            for (const char* datei : {"sounds.dat", "sounds.idx"})
                fs::copy_file(fs::path(DNK_TEST_GAME_DIR) / datei, dir_ / datei);
        vorher_ = DatenverzeichnisSetzen(platform::sys::to_dos(dir_) + "\\");
    }
    ~Datenordner() {
        DatenverzeichnisSetzen(vorher_);
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }
    Datenordner(const Datenordner&) = delete;
    Datenordner& operator=(const Datenordner&) = delete;

    const fs::path& pfad() const { return dir_; }
    void schreiben(const std::string& datei, const Bytes& b) const {
        std::ofstream(dir_ / datei, std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    Bytes lesen(const std::string& datei) const {
        std::ifstream in(dir_ / datei, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    void SoundsLoeschen() const {
        fs::remove(dir_ / "sounds.dat");
        fs::remove(dir_ / "sounds.idx");
    }
    bool gibt(const std::string& datei) const { return fs::exists(dir_ / datei); }
    // The files in the directory besides the sound bank.
    std::vector<std::string> weitere() const {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(dir_)) {
            const std::string n = e.path().filename().string();
            if (n != "sounds.dat" && n != "sounds.idx") namen.push_back(n);
        }
        return namen;
    }
    void schreibgeschuetzt(const std::string& datei) const {
        fs::permissions(dir_ / datei,
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }

  private:
    fs::path dir_;
    std::string vorher_;
};

} // namespace dnk::test
