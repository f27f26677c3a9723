#pragma once
#include <string>

#include "engine/assets/assets.h"

namespace kelto {

template <class T>
class Type;

/// What a skin part costs when bought with coins.
class IAPData : public DataAsset {
public:
    static void Describe(Type<IAPData>& type);

    const std::string& Id() const { return _id; }
    int HelmetSkinCost() const { return _helmetSkinCost; }
    int BodySkinCost() const { return _bodySkinCost; }
    int TyreSkinCost() const { return _tyreSkinCost; }

private:
    std::string _id;
    int _helmetSkinCost = 0, _bodySkinCost = 0, _tyreSkinCost = 0;  // coins
};

}  // namespace kelto
