// Finds include circles between the program's units: a header and the source file of the same path stem
// are one unit (plot/Charts.h and plot/Charts.cpp are plot/Charts), and a unit depends on every unit whose
// file one of its files includes with #include "..." (paths relative to the source folder). Units that
// depend on each other, directly or through others, cannot be built, tested or understood one without the
// other, so each such group is listed with the include lines that hold it together.
//
//   include_cycles SOURCE_FOLDER
//
// Exit status: 0 without circles, 1 when there is one, 2 when the folder cannot be read.
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Include {
    std::string file; // the including file, relative to the source folder
    int line = 0;
    std::string target; // the included file, as written
};

// The quoted name of an #include "..." line (spaces allowed around '#' and after "include"), else "".
std::string quotedInclude(const std::string &line) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#')
        return {};
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0)
        return {};
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || line[i] != '"')
        return {};
    const std::size_t end = line.find('"', i + 1);
    return end == std::string::npos ? std::string() : line.substr(i + 1, end - i - 1);
}

// plot/Charts.h and plot/Charts.cpp: plot/Charts.
std::string unitOf(const std::string &file) {
    return fs::path(file).replace_extension().generic_string();
}

// Tarjan's strongly connected components, by unit index.
class Components {
  public:
    explicit Components(const std::vector<std::set<std::size_t>> &edges)
        : m_edges(edges), m_index(edges.size(), kUnvisited), m_low(edges.size(), 0),
          m_onStack(edges.size(), false) {
        for (std::size_t v = 0; v < edges.size(); ++v)
            if (m_index[v] == kUnvisited)
                visit(v);
    }
    const std::vector<std::vector<std::size_t>> &found() const { return m_found; }

  private:
    static constexpr std::size_t kUnvisited = static_cast<std::size_t>(-1);

    // Recursion is as deep as the longest include chain, a few dozen units at most.
    void visit(std::size_t v) {
        m_index[v] = m_low[v] = m_next++;
        m_stack.push_back(v);
        m_onStack[v] = true;
        for (std::size_t w : m_edges[v]) {
            if (m_index[w] == kUnvisited) {
                visit(w);
                m_low[v] = std::min(m_low[v], m_low[w]);
            } else if (m_onStack[w]) {
                m_low[v] = std::min(m_low[v], m_index[w]);
            }
        }
        if (m_low[v] != m_index[v])
            return;
        std::vector<std::size_t> component;
        std::size_t w;
        do {
            w = m_stack.back();
            m_stack.pop_back();
            m_onStack[w] = false;
            component.push_back(w);
        } while (w != v);
        m_found.push_back(std::move(component));
    }

    const std::vector<std::set<std::size_t>> &m_edges;
    std::vector<std::size_t> m_index;
    std::vector<std::size_t> m_low;
    std::vector<bool> m_onStack;
    std::vector<std::size_t> m_stack;
    std::size_t m_next = 0;
    std::vector<std::vector<std::size_t>> m_found;
};

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::cerr << "usage: include_cycles SOURCE_FOLDER\n";
        return 2;
    }
    const fs::path root = argv[1];
    std::error_code error;
    if (!fs::is_directory(root, error)) {
        std::cerr << "include_cycles: " << root.string() << " is not a folder\n";
        return 2;
    }

    std::set<std::string> files;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        const fs::path &path = it->path();
        if (it->is_regular_file() && (path.extension() == ".h" || path.extension() == ".cpp"))
            files.insert(path.lexically_relative(root).generic_string());
    }
    if (error) {
        std::cerr << "include_cycles: " << root.string() << ": " << error.message() << '\n';
        return 2;
    }

    // Sorted names, so that the report reads the same on every machine.
    std::map<std::string, std::size_t> unitIndex;
    for (const std::string &file : files)
        unitIndex.emplace(unitOf(file), 0);
    std::vector<std::string> units;
    for (auto &[name, index] : unitIndex) {
        index = units.size();
        units.push_back(name);
    }

    std::vector<std::set<std::size_t>> edges(units.size());
    std::vector<Include> includes;
    for (const std::string &file : files) {
        std::ifstream in(root / file);
        if (!in) {
            std::cerr << "include_cycles: cannot read " << file << '\n';
            return 2;
        }
        const std::size_t from = unitIndex.at(unitOf(file));
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            const std::string target = quotedInclude(text);
            // Files outside the folder (generated tables, say) belong to no unit.
            if (target.empty() || files.count(target) == 0)
                continue;
            const std::size_t to = unitIndex.at(unitOf(target));
            if (to == from)
                continue;
            edges[from].insert(to);
            includes.push_back({file, line, target});
        }
    }

    const Components components(edges);
    std::vector<std::vector<std::string>> circles;
    for (const std::vector<std::size_t> &component : components.found()) {
        if (component.size() < 2)
            continue;
        std::vector<std::string> names;
        for (std::size_t v : component)
            names.push_back(units[v]);
        std::sort(names.begin(), names.end());
        circles.push_back(std::move(names));
    }
    std::sort(circles.begin(), circles.end());

    for (const std::vector<std::string> &circle : circles) {
        std::cout << "include circle of " << circle.size() << " units:";
        for (const std::string &name : circle)
            std::cout << ' ' << name;
        std::cout << '\n';
        const std::set<std::string> members(circle.begin(), circle.end());
        for (const Include &include : includes)
            if (members.count(unitOf(include.file)) && members.count(unitOf(include.target)))
                std::cout << "  " << include.file << ':' << include.line << " includes " << include.target
                          << '\n';
    }
    if (circles.empty())
        std::cout << "no include circles among " << units.size() << " units\n";
    return circles.empty() ? 0 : 1;
}
