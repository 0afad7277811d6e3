#include "temp_folder.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

namespace zipglow {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::random_device random;
    do {
        root = fs::temp_directory_path() / ("zipglow-test-" + std::to_string(random()));
    } while (!fs::create_directory(root));
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace zipglow
