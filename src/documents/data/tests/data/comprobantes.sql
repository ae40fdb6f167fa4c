-- Documents of the document-data tests: an electronic invoice with header, footer, other
-- concepts and lines; a second invoice; invoices for the range tests; a delivery note made from
-- an order; a work order with tasks and a time log; an electronic credit note in dollars.

INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION) VALUES ('   1', 'Pesos'), ('   2', 'Dolares');
INSERT INTO TA_COTIZACION (ID, FECHA_HORA, MONEDA1, MONEDA2) VALUES
    (1, '2024-03-05 10:00:00', 1, 850.5),
    (2, '2024-03-05 15:30:00', 1, 855.125),
    (3, '2024-03-06', 1, 900);
INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES ('CUIT', '30-71482537-9');

INSERT INTO MA_ARTICULOS (IDARTICULO, DESCRIPCION, CODIGOARTPROVEEDOR) VALUES
    ('A001', 'Caño galvanizado', 'PROV-77'),
    ('A002', 'Tornillo', NULL);

INSERT INTO MV_CPTE (ID, TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, FECHA, CONDICIONIVA,
                     DOCUMENTOTIPO, DOCUMENTONUMERO, MONEDA, IMPORTE, CODCPTEAFIP, COMPROBANTEORIGEN, TCORIGEN) VALUES
    (5, 'FC', '000100000012A', 0, '0001', '00000012', 'A', '2024-03-05', '   1', 80, '20-12345678-3', '   1', 250.5, 1, NULL, NULL),
    (7, 'FC', '000100000013A', 0, '0001', '00000013', 'A', '2024-03-05', '   1', 80, '20-12345678-3', '   1', 1000, 1, NULL, NULL),
    (8, 'FC', '000100000015A', 5, '0001', '00000015', 'A', '2024-03-05', '   1', 80, '20-12345678-3', '   1', 15, 1, NULL, NULL),
    (9, 'FC', '000100000015A', 6, '0001', '00000015', 'A', '2024-03-05', '   1', 80, '20-12345678-3', '   1', 16, 1, NULL, NULL),
    (10, 'FC', '000100000021A', 0, '0001', '00000021', 'A', '2024-03-05', '   1', 80, '20-12345678-3', '   1', 21, 1, NULL, NULL),
    (20, 'RM', '000100000050R', 0, '0001', '00000050', 'R', '2024-03-05', '   1', 80, '20-12345678-3', '   1', 0, NULL, '000100000123A', 'NP'),
    (21, 'NP', '000100000123A', 0, '0001', '00000123', 'A', '2024-03-01', '   1', 80, '20-12345678-3', '   1', 0, NULL, NULL, NULL),
    (30, 'OT', '000100000007X', 0, '0001', '00000007', 'X', '2024-03-05', '   1', 80, '20-12345678-3', '   1', 1875.5, NULL, NULL, NULL),
    (40, 'NC', '000100000003B', 0, '0001', '00000003', 'B', '2024-03-05', '   5', 96, '30.111.222', '   2', 1210.75, 8, NULL, NULL);

INSERT INTO MV_CPTE_ELECTRONICOS (TC, IDCOMPROBANTE, CAE) VALUES
    ('FC', '000100000012A', '74123456789012'),
    ('FC', '000100000013A', '   '),
    ('NC', '000100000003B', '74999999999999');

INSERT INTO MV_CPTE_OBSERV (TC, IDCOMPROBANTE, IDCOMPLEMENTO, TIPO_OBS, OBSERVACION, IMPORTE, IMPORTE_S_IVA, FECHAVJ, NROVIAJE) VALUES
    ('FC', '000100000012A', 0, 'EN', 'Sr. D''Angelo - Cuenta corriente', NULL, NULL, NULL, NULL),
    ('FC', '000100000012A', 0, 'EN', 'Segundo encabezado', NULL, NULL, NULL, NULL),
    ('FC', '000100000012A', 0, 'OC', '  Flete 1/2 ''ida''  ', 121, 100, '2024-03-04', '15'),
    ('FC', '000100000012A', 0, 'PP', 'Gracias por su compra', NULL, NULL, NULL, NULL),
    ('FC', '000100000012A', 0, 'OC', 'Seguro', 0, 0, NULL, NULL),
    ('NC', '000100000003B', 0, 'OC', 'Devolución', 0, 100, NULL, NULL),
    ('NC', '000100000003B', 0, 'PP', 'Nota de crédito por devolución', NULL, NULL, NULL, NULL);

INSERT INTO MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, DESCRIPCION, IDUNIDAD, CANTIDAD, IMPORTE,
                            TOTAL, IMPORTE_S_IVA, ALICIVA, NRO_LOTE, NRO_SERIE, PORCDTO, IMPUESTOS, CONTROLADOPOR,
                            CANTIDADUD, IDUNIDADBASE, EQUIV_UDBASE, CANTIDAD_ORIGEN, CANTIDADPREPARADA) VALUES
    ('FC', '000100000012A', 0, ' A001 ', ' Caño 1/2'''' galv. ', 'UN', 2.5, 100, 250, 82.64, 21, 'L1|L2|L3', '1|0|2', 5, 1.25, 1.5, 2.5, 'UN', 1, 3, 0),
    ('FC', '000100000012A', 0, 'A002', 'Tornillo', 'UN', 10, 0.5, 5, 0.41, 21, NULL, NULL, 0, 0, NULL, 10, 'UN', 1, NULL, 0),
    ('RM', '000100000050R', 0, 'A001', 'Caño galvanizado', 'UN', 1, 100, 100, 82.64, 21, NULL, NULL, 0, 0, NULL, 1, 'UN', 1, 1, 0),
    ('NP', '000100000123A', 0, 'P001', 'Yerba ''Buena''', 'KG', 2.5, 10, 25, 8.26, 21, 'L1|L2', NULL, 0, 0, NULL, 2.5, 'KG', 1, NULL, 0),
    ('NP', '000100000123A', 0, 'P002', 'Azúcar', 'KG', 1, 5, 5, 4.13, 21, NULL, NULL, 0, 0, NULL, 1, 'KG', 1, NULL, 1),
    ('NP', '000100000123A', 0, 'P003', 'Café', 'KG', 4, 20, 80, 16.53, 21, NULL, NULL, 0, 0, NULL, 4, 'KG', 1, NULL, 0),
    ('NC', '000100000003B', 0, 'A001', 'Caño galvanizado', 'UN', 1, 1000, 1000, 826.45, 21, 'A' || char(255) || 'B', '1|1', 0, 0, NULL, 1, 'UN', 1, NULL, 0),
    ('NC', '000100000003B', 0, 'A002', 'Tornillo', 'UN', 1, 10, 10, 8.26, 21, 'A|B', '5', 0, 0, NULL, 1, 'UN', 1, NULL, 0);

INSERT INTO MV_CPTETAREAS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDTAREA, DESCRIPCION, DESCRIPCIONADICIONAL, HORAS,
                           VALORHORA, TOTAL, VALORHORA_S_IVA) VALUES
    ('OT', '000100000007X', 0, ' T1 ', ' Revisión general ', '{\b Cambiar} el filtro de D''Angelo', 90, 1000, 1500, 826.45),
    ('OT', '000100000007X', 0, 'T2', 'Limpieza', '   ', 30, 750.5, 375.25, 620.25);

INSERT INTO MV_DIARIOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDTAREA, FECHA, DESCRIPCION, OBSERVACIONES, MINUTOS) VALUES
    ('OT', '000100000007X', 0, 'T9', '2024-03-04', 'Visita', 'Sin novedad', 45),
    ('OT', '000100000007X', 0, 'T9', '2024-03-05', 'Control', NULL, 15);
