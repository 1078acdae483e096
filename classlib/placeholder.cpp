// Class-library stand-in over Qt.
