#pragma once

#include "model/guidetree.h"

#include <functional>
#include <utility>

// A guide tree whose structure the test gives: `append` puts the items under the root, as the
// authoring tree's nodes would.
struct callbacktree : guidetree {
    explicit callbacktree(std::function<void(tstarter *root)> append)
        : m_append(std::move(append))
    {
    }
    void appendnodes(tstarter *root) const override
    {
        if (m_append)
            m_append(root);
    }

private:
    std::function<void(tstarter *root)> m_append;
};
