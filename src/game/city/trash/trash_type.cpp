/*
 * Maps each trash kind to a constant string for log messages.
 */
#include "game/city/trash/trash_type.h"

namespace filiz {

const char* TrashTypeName(TrashType type) {
    switch (type) {
        case TrashType::Paper:
            return "Paper";
        case TrashType::Metal:
            return "Metal";
        case TrashType::Plastic:
            return "Plastic";
        case TrashType::Glass:
            return "Glass";
        case TrashType::Organic:
            return "Organic";
    }
    // Having no default case above lets compilers warn when a new kind lacks a name.
    return "Unknown";
}

}  // namespace filiz
