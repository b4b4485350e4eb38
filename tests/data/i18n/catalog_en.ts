<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CatalogLoaderTest</name>
    <message>
        <source>catalog</source>
        <translation>en</translation>
    </message>
    <message>
        <source>english only</source>
        <translation>from en</translation>
    </message>
</context>
</TS>
