#pragma once
// The side of a renderer that holds uploads of textures: told when a texture goes away, so
// the upload is freed with it.
namespace engine {

class Texture;

class TextureOwner {
public:
    virtual void ReleaseUpload(Texture& texture) = 0;

protected:
    ~TextureOwner() = default;
};

}  // namespace engine
