// The skeletons, clips and state machines of content/animations/. docs/content/animation.md describes the files.
#pragma once

#include <map>

#include "platform/animation/machine.hpp"

namespace razmgah {

// The files are read at the first use, and each entry is worked out when it is first asked for.
class Animations {
public:
    explicit Animations(std::string folder) : folder_(std::move(folder)) {}

    const Skeleton& skeleton(const Node& name);
    // By name, or written out in place.
    std::shared_ptr<const Clip> clip(const Node& name_or_clip);
    std::shared_ptr<const Machine> machine(const Node& name_or_machine);

    // The triggers of all named machines.
    Names triggers();
    // Works out every entry. Throws ContentError for a faulty one.
    void check_all();
    void add_file(const Node& file);

private:
    template <class T>
    struct Entry {
        Node source;
        Node skeleton;  // of a clip: what its file's poses are for
        std::shared_ptr<const T> value;
    };
    template <class T>
    using Shelf = std::map<std::string, Entry<T>, std::less<>>;

    void read_files();
    template <class T>
    Entry<T>& find(Shelf<T>& shelf, const Node& name, std::string_view kind);
    Node with_base(const Node& machine, int depth);

    std::string folder_;
    bool files_read_ = false;
    Shelf<Skeleton> skeletons_;
    Shelf<Clip> clips_;
    Shelf<Machine> machines_;
};

}  // namespace razmgah
