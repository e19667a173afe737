// OBJ files as meshes: objects and groups become named meshes with their faces, the
// vertex order of the file is kept, and every kind of bad file is refused with the
// file and the place named.
#include "io/obj_import.h"

#include <gtest/gtest.h>

#include <string>

namespace qm::io {
namespace {

// Indices are 1-based and the texture and normal parts after the slashes are dropped, so "f 1/1/1
// 2/1/1 3/1/1 4/1/1" gives {0,1,2,3}. With five vertices read, -1 is vertex 5 (index 4) and -3 is
// vertex 3 (index 2), giving {2,3,4}. The loose fifth vertex is kept because a single object keeps
// every vertex.
TEST(ObjImport, OneObjectKeepsEveryVertexOfTheFileInOrderWithItsPolygons) {
  const std::vector<Node> meshes = ParseObj("# a quad and a loose vertex\n"
                                            "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 5 5 5\n"
                                            "vn 0 0 1\nvt 0 0\n"
                                            "f 1/1/1 2/1/1 3/1/1 4/1/1\nf -3 -2 -1\n",
                                            "models/Neutral.obj");
  ASSERT_EQ(meshes.size(), 1u);
  EXPECT_EQ(meshes[0].name, "Neutral") << "no object name: the file's stem";
  EXPECT_EQ(meshes[0].vertices,
            (std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {5, 5, 5}}));
  EXPECT_EQ(meshes[0].faces, (std::vector<Face>{{0, 1, 2, 3}, {2, 3, 4}}))
      << "polygons stay whole; relative indices count back from the last vertex";
}

// Vertex 4 (9 9 9) is used by no face, so neither mesh gets it. Right uses file vertices 5, 2 and
// 3. Renumbered in file order (2→0, 3→1, 5→2), face "5 2 3" becomes {2,0,1}.
TEST(ObjImport, SeveralObjectsEachTakeTheVerticesTheyUseInTheFilesOrder) {
  const std::vector<Node> meshes = ParseObj("v 0 0 0\nv 1 0 0\nv 0 1 0\nv 9 9 9\nv 2 0 0\n"
                                            "o Left\nf 1 2 3\n"
                                            "g Right Side\nf 5 2 3\n",
                                            "pair.obj");
  ASSERT_EQ(meshes.size(), 2u);
  EXPECT_EQ(meshes[0].name, "Left");
  EXPECT_EQ(meshes[0].vertices, (std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
  EXPECT_EQ(meshes[0].faces, (std::vector<Face>{{0, 1, 2}}));
  EXPECT_EQ(meshes[1].vertices, (std::vector<Vec3>{{1, 0, 0}, {0, 1, 0}, {2, 0, 0}}));
  EXPECT_EQ(meshes[1].faces, (std::vector<Face>{{2, 0, 1}}))
      << "shared vertices stay shared, renumbered in the file's order";
}

// With no object or group line and no face, the points still make one mesh, with an empty face
// list.
TEST(ObjImport, AFileOfPointsGivesOneMeshWithoutFaces) {
  const std::vector<Node> meshes = ParseObj("v 1 2 3\nv 4 5 6\n", "cloud.obj");
  ASSERT_EQ(meshes.size(), 1u);
  EXPECT_EQ(meshes[0].vertices.size(), 2u);
  EXPECT_TRUE(meshes[0].faces.empty());
}

// Messages are matched by substring, so a case may give just the start of the error. Parse errors
// name the file line ("bad.obj:4:"). Index errors found after reading name the object (here the
// file's stem), face and corner, counted from 1. For example, -7 with only 3 vertices read points
// before the first vertex.
TEST(ObjImport, BadFilesAreRefusedWithTheFileAndThePlace) {
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"", "bad.obj: no vertices and no faces"},
      {"# only a comment\n", "bad.obj: no vertices and no faces"},
      {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4\n",
       "bad.obj: object \"bad\", face 1, corner 3: vertex 4 is not among the file's 3 vertices"},
      {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 -7\n", "bad.obj: object \"bad\", face 1, corner 3"},
      {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 0\n",
       "bad.obj:4: \"0\" does not name a vertex (a whole number, not 0)"},
      {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 99999999999999999999\n",
       "bad.obj:4: \"99999999999999999999\" does not name a vertex"},
      {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 x/1\n", "bad.obj:4: \"x/1\" does not name a vertex"},
      // Numbers the reader would otherwise take for 0.
      {"v 0 0 0\nv 1e39 0 0\nv 0 1 0\nf 1 2 3\n",
       "bad.obj:2: \"1e39\" is not a finite number a float can hold"},
      {"v nan 0 0\n", "bad.obj:1: \"nan\" is not a finite number"},
      {"v inf 0 0\n", "bad.obj:1: \"inf\" is not a finite number"},
      {"v 0 zero 0\n", "bad.obj:1: \"zero\" is not a finite number"},
      {"v 0 0\n", "bad.obj:1: a vertex needs x, y and z"},
      // Truncated in the middle of a face.
      {"v 0 0 0\nv 1 0 0\nv 0 1 0\no Flat\nf 1 2",
       "bad.obj:5: a face with fewer than three corners"},
      {std::string(100, '\x01'), "bad.obj: no vertices and no faces"},
  };
  // ADD_FAILURE is reached only when ParseObj returned without throwing.
  for (const Case& c : cases) {
    try {
      ParseObj(c.text, "bad.obj");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const EObjImportError& error) {
      EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos)
          << c.text << "\n gave: " << error.what();
    }
  }
  // A file that cannot be opened raises the same error type as a bad one.
  EXPECT_THROW(ReadObjFile("/nonexistent/x.obj"), EObjImportError);
}

} // namespace
} // namespace qm::io
