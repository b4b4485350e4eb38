<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CatalogLoaderTest</name>
    <message>
        <source>catalog</source>
        <translation>pt_BR</translation>
    </message>
</context>
</TS>
