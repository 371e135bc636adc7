// corvane-content: the authors' tool for the content pack.
#include <iostream>

#include "app/corvane-content/ContentTool.hpp"

int main(int argc, char** argv) {
    return corvane::content::runContentTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
