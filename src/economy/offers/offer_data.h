#pragma once
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "ui/layout/nine_slice_this.h"

namespace kelto {

class Template;
template <class T>
class Type;

/// One banner of the rotating offers: its template and the part of the banner area it fills.
class OfferBase : public DataAsset {
public:
    static void Describe(Type<OfferBase>& type);

    const std::string& Id() const { return _id; }
    const Template* OfferPrefab() const { return _offerPrefab; }
    const RectTransformAnchors& CanvasAnchors() const { return _canvasAnchors; }

private:
    std::string _id;
    const Template* _offerPrefab = nullptr;
    RectTransformAnchors _canvasAnchors;
};

/// The offers that take turns in the banner area, in order, and how long each stays.
class OfferData : public DataAsset {
public:
    static void Describe(Type<OfferData>& type);

    /// The key under which the rotation is saved.
    const std::string& Id() const { return _id; }
    float SecondsBetweenRotations() const { return _secondsBetweenRotations; }
    bool CheckTimeOnlyOnLoad() const { return _checkTimeOnlyOnLoad; }
    const std::vector<const OfferBase*>& ListOfOffers() const { return _listOfOffers; }

private:
    std::string _id;
    float _secondsBetweenRotations = 0;  // game seconds
    bool _checkTimeOnlyOnLoad = false;
    std::vector<const OfferBase*> _listOfOffers;
};

}  // namespace kelto
