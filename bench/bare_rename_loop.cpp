// bare_rename_loop FOLDER FROM TO COUNT: the bare renameat2(RENAME_NOREPLACE) loop of
// bench_renaming in a process of its own, FROM000000.dat -> TO000000.dat and on. Started the way
// the window starts tolvane-cmd, it is the floor of any interpreter that runs as a separate
// program: the start of a process, and renames done by a process that has just begun.

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    if (argc != 5)
        return 2;
    const std::string folder = argv[1];
    const int count = std::atoi(argv[4]);
    std::vector<std::pair<std::string, std::string>> paths;
    paths.reserve(std::size_t(count));
    char name[32];
    for (int i = 0; i < count; ++i) {
        std::snprintf(name, sizeof name, "/%s%06d.dat", argv[2], i);
        std::string from = folder + name;
        std::snprintf(name, sizeof name, "/%s%06d.dat", argv[3], i);
        paths.emplace_back(std::move(from), folder + name);
    }
    int failed = 0;
    for (const auto& [from, to] : paths)
        failed += ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0;
    return failed == 0 ? 0 : 1;
}
