<!ENTITY % root "%prefix;root">
<!ENTITY % leaf "%prefix;leaf">
<!ENTITY % leafAttrs "size CDATA #IMPLIED">
<!ENTITY % again SYSTEM "external-types.mod">
%again;
<!ELEMENT %leaf; EMPTY>
