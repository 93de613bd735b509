#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/audio/audio_clip.h"

// ambergrove-sounds CONTENT OUT
// Renders every note list under CONTENT into OUT, named as the game looks for them, and removes
// renderings that no note list has any more. The build runs it, so that the game starts without
// synthesising its music.
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc != 3) {
        std::fprintf(stderr, "usage: ambergrove-sounds CONTENT OUT\n");
        return 2;
    }
    const fs::path content = argv[1];
    const fs::path out = argv[2];
    std::set<fs::path> made;
    bool ok = true;
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".notes") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        std::string path = entry.path().lexically_relative(content).generic_string();
        fs::path target = out / Engine::NoteList::RenderingName(path, text);
        made.insert(target);
        if (fs::exists(target)) continue;
        auto clip = Engine::AudioClip::FromNoteList(path, text);
        std::vector<std::byte> wav = clip->ToWav();
        fs::create_directories(target.parent_path());
        std::ofstream written(target, std::ios::binary);
        written.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
        if (!written) {
            std::fprintf(stderr, "cannot write %s\n", target.c_str());
            ok = false;
        }
    }
    if (fs::is_directory(out)) {
        for (const auto& entry : fs::recursive_directory_iterator(out))
            if (entry.is_regular_file() && entry.path().extension() == ".wav" && !made.contains(entry.path()))
                fs::remove(entry.path());
    }
    return ok ? 0 : 1;
}
