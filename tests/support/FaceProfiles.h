#pragma once

#include "production/infoPannelliSezione.h"

#include <ostream>
#include <vector>

// The omega profiles of a module as plain values, to compare with hand-worked lists.
struct Profile
{
    int face;  // index in the module's face list
    double x;
    double y;
    double length;
    bool horizontal;
    bool operator==(const Profile&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Profile& p)
{
    return out << "{face " << p.face << ", x " << p.x << ", y " << p.y << ", length " << p.length
               << (p.horizontal ? ", horizontal}" : "}");
}

// Every face's profiles, face by face in list order.
inline std::vector<Profile> Profiles(const infoPannelliSezione& module)
{
    std::vector<Profile> profiles;
    for (int face = 0; face < module.faces.size(); ++face) {
        for (const infoOmega& omega : module.faces[face].omegas)
            profiles.push_back({face, omega.positionX, omega.positionY, omega.length, omega.horizontal != 0});
    }
    return profiles;
}
