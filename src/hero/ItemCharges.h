// What the hero's charged ability reads of the item that casts it: the item classes sit below
// the hero and know nothing of it, so the equipping code hands over this view of the item.
#pragma once
#include <cstdint>

class ItemCharges {
  public:
    virtual ~ItemCharges() = default;
    virtual std::int32_t spellId() const = 0;
    // Items without the charges flag cast without limit.
    virtual bool hasCharges() const = 0;
    virtual std::int32_t charges() const = 0;
    virtual std::int32_t maxCharges() const = 0;
    virtual void spendCharge() = 0;
    virtual std::int32_t itemEntityId() const = 0;
};
